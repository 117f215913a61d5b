// A job file written out by hand, for byte-for-byte checks: the header that
// a job input file whose line k reads "v<k>" gives, and the stored form of a
// text (every line break as CR LF).
#pragma once

#include <string>
#include <string_view>

namespace jobfixture {

// The 65 header lines and "radiusl=" for the job file 012005bi.jts, with
// '\n' line breaks.
inline const char* const kNumberedHeader =
    "[job]\nShop=012\nNumeroShop=005\n"
    "Date=v1\nTime=v2\nName=v3\nSurname=v4\nVision=v5\nFrameMaterial=v6\nOversize=v7\nLensMaterial=v8\n"
    "Bevel=v9\nRDnear=v10\nLDnear=v11\nRDYnear=v12\nLDYnear=v13\nRDfar=v14\nLDfar=v15\nRDYfar=v16\n"
    "LDYfar=v17\nBifocal=v18\nManufacturer=v19\nLens Type=v20\nLens Color=v21\nLens Coating=v22\n"
    "Comments=v23\nDemiecart=v24\nDBC_Left=v25\nDBC_Right=v26\nSphL=v27\nCylL=v28\nPrismL=v29\n"
    "AxisL=v30\nBasePrismL=v31\nADD1L=v32\nFBCL=v33\nCircL=v34\nDiamL=v35\nSphR=v36\nCylR=v37\n"
    "PrismR=v38\nAxisR=v39\nBasePrismR=v40\nADD1R=v41\nFBCR=v42\nCircR=v43\nDiamR=v44\nDeltaXL=v45\n"
    "DeltaYL=v46\nDeltaXR=v47\nDeltaYR=v48\nDeltaXLNear=v49\nDeltaYLNear=v50\nDeltaXRNear=v51\n"
    "DeltaYRNear=v52\nLab=v53\nPolish=v54\nNB_Radius=v55\nBoxL_Height=v56\nBoxR_Height=v57\n"
    "BoxL_width=v58\nBoxR_width=v59\nSafety_Bevel=v60\nRightBaseFrame=v61\nLeftBaseFrame=v62\n"
    "radiusl=";

// The job input file of that header: lines "v1" to "v<lines>".
inline std::string numbered_input(int lines, const char* line_end) {
  std::string text;
  for (int k = 1; k <= lines; ++k) text += "v" + std::to_string(k) + line_end;
  return text;
}

// A radius text of 1024 equal radii: the value, ",", 1023 bytes of 127.
inline std::string flat_radius_text(const char* value) { return std::string(value) + "," + std::string(1023, '\x7f'); }

// text as a text-mode write stores it.
inline std::string stored(std::string_view text) {
  std::string out;
  for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}

}  // namespace jobfixture
