// The region, tint, fill and contour operations on one photo (592 x 496),
// each beside OpenCV doing the same work: the same band of rows for the
// tints, three-channel output where ours writes three channels, the same
// outline traced for the contour followers, plain pixel writes for the
// points. Both sides work on a fresh copy of their picture, made untimed.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <string>
#include <vector>

#include "benchmarks/filter_bench.h"
#include "benchmarks/filter_pictures.h"
#include "benchmarks/pair_bench.h"
#include "imagefilters/contour_follow.h"
#include "imagefilters/enclosure_fill.h"
#include "imagefilters/lens_tint.h"
#include "imagefilters/parity_mask.h"
#include "imagefilters/point_ops.h"
#include "imagefilters/region_marks.h"
#include "imagefilters/white_box.h"

namespace filterbench {
namespace {

using dib::PackedDib;
using pairbench::Budget;
using pairbench::Side;
using pairbench::Work;

// The tint colour as a BGR scalar, used on the OpenCV side where ours is given kColour.
const cv::Scalar kColourBgr(0x8C, 0x6E, 0x3C);

// The box of the left lens outline (centre (150, 260), half-axes 110 and
// 80) with one pixel around it.
const cv::Rect kLeftLens(39, 179, 223, 163);

// OpenCV's enclosed-area mask of a marker-coloured outline: the marker
// pixels, then a flood fill of the outside from a corner.
void cv_enclosed(const cv::Mat& bgr, const cv::Scalar& marker, cv::Mat& mask) {
  // The mask is 255 on marker pixels and 0 elsewhere. The fill then turns the zero area
  // four-connected to (0, 0) into 128, leaving 0 for enclosed pixels, 128 for the outside and 255
  // for the outline. This relies on the corner pixel not being a marker.
  cv::inRange(bgr, marker, marker, mask);
  cv::floodFill(mask, cv::Point(0, 0), cv::Scalar(128));
}

// OpenCV's trace of the left lens outline (pixels of blue value 128) in its
// box, every point kept.
void cv_trace(const cv::Mat& bgr, cv::Mat& mask, std::vector<std::vector<cv::Point>>& contours) {
  // Works only inside kLeftLens; the offset passed to findContours moves the points back to
  // whole-picture coordinates. RETR_EXTERNAL keeps only outer outlines, and CHAIN_APPROX_NONE
  // keeps every pixel along them.
  cv::inRange(bgr(kLeftLens), cv::Scalar(128, 0, 0), cv::Scalar(128, 0, 0), mask);
  cv::findContours(mask, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE, kLeftLens.tl());
}

// The points as FreeMan's text: "x(k)=column" and "y(k)=row" lines.
std::string cv_chain_text(const std::vector<cv::Point>& points) {
  std::string text;
  char line[48];
  for (std::size_t k = 0; k < points.size(); ++k) {
    // snprintf returns the length it wrote, so only that much of line is appended. A point (150,
    // 260) at k = 0 gives "x(0)=150\r\n" and then "y(0)=260\r\n". 48 bytes is enough for the
    // longest such line.
    text.append(line, static_cast<std::size_t>(std::snprintf(line, sizeof line, "x(%zu)=%d\r\n", k, points[k].x)));
    text.append(line, static_cast<std::size_t>(std::snprintf(line, sizeof line, "y(%zu)=%d\r\n", k, points[k].y)));
  }
  return text;
}

// Matrices the OpenCV side writes into, kept between iterations as ours
// keeps its copy.
struct CvWork {
  // One static set of outputs shared by every OpenCV side in this file, so each keeps its buffer
  // between iterations.
  cv::Mat photo, out, mask, mask2, grey, lo, tinted, solid, w1, w2, blue, high, eroded;
  std::vector<std::vector<cv::Point>> contours;
};

// Ours: a fresh copy of the picture, then op on it.
Side ours(const PackedDib& source, std::function<void(PackedDib&)> op) {
  // Each registration gets its own copy of the source, held by both functions through the shared
  // pointer so it lives as long as they do. restore is the untimed preparation and op is the timed
  // run.
  auto work = std::make_shared<Picture>(source);
  return {[work] { work->restore(); }, [work, op] { op(work->img); }};
}

}  // namespace

void register_regions() {
  static CvWork m;
  // Views of the source pictures, copied into the lambdas by value. A copied cv::Mat shares the
  // same pixels, and these sides only read them.
  const cv::Mat photo = view(plain_photo());
  const cv::Mat black = view(black_lenses());
  const cv::Mat white = view(white_lenses());
  const cv::Mat chain = view(chain_photo());
  // OpenCV's in-place work is done on copies laid out as ours (views of
  // packed pictures), restored in place as ours are.
  static Picture photo_out(plain_photo()), white_out(white_lenses());
  // Builds a preparation that restores the given picture and points m.out at it again. Both
  // photo_out and white_out serve as m.out, so a side writing to m.out reseats it before its run.
  const auto restore = [](Picture& from) {
    return [&from] {
      from.restore();
      m.out = view(from.img);
    };
  };
  m.out = view(photo_out.img);
  // Pairs a preparation with a run. A nullptr preparation is passed by the sides that only read
  // their source and write into m's own matrices.
  const auto theirs = [](Work prepare, Work run) { return Side{std::move(prepare), std::move(run)}; };
  // A whole picture of the tint colour, so tint rows can be taken from it at the same positions as
  // in the photo.
  m.solid = cv::Mat(kH, kW, CV_8UC3, kColourBgr);
  // The fade's weights per row of the band, made once: rows 339 down to 181.
  const cv::Range band(181, 340);
  m.w1 = cv::Mat(band.size(), kW, CV_32F);
  m.w2 = cv::Mat(band.size(), kW, CV_32F);
  for (int y = band.start; y < band.end; ++y) {
    // w1 is the colour's share and w2 the photo's, and they sum to 1. Row 181 gives t ≈ 0.25, so
    // the shares are about 0.005 and 0.995. Row 339 gives t = 40, so the shares are 40/90 and
    // 50/90, the fixed shares of the plain tint.
    const float t = 40.0f * (y - 180) / 159.0f;
    m.w1.row(y - band.start).setTo(t / (t + 50));
    m.w2.row(y - band.start).setTo(50 / (t + 50));
  }
  // Selects pixels of the lens mask with blue 255, whatever their green and red. lens_band_mask is
  // a header over the rows of this mask that fall in the band.
  cv::inRange(view(lens_mask()), cv::Scalar(255, 0, 0), cv::Scalar(255, 255, 255), m.mask2);
  const cv::Mat lens_band_mask = m.mask2.rowRange(band);

  pairbench::add(
      "analyseImage", Budget::kOpenCv,
      ours(white_lenses(), [](PackedDib& img) { benchmark::DoNotOptimize(filters::white_box(img, 0, kW / 2)); }),
      theirs(nullptr, [white] {
        // Looks for pure white in the left half of the columns only, since ours is given columns 0
        // to kW / 2. boundingRect of the 8-bit mask gives the box around its nonzero pixels.
        cv::inRange(white.colRange(0, kW / 2), cv::Scalar(255, 255, 255), cv::Scalar(255, 255, 255), m.mask);
        benchmark::DoNotOptimize(cv::boundingRect(m.mask));
      }));
  pairbench::add("analyseImageGlobal", Budget::kOpenCv,
                 ours(white_lenses(), [](PackedDib& img) { benchmark::DoNotOptimize(filters::white_box(img, 0, kW)); }),
                 theirs(nullptr, [white] {
                   cv::inRange(white, cv::Scalar(255, 255, 255), cv::Scalar(255, 255, 255), m.mask);
                   benchmark::DoNotOptimize(cv::boundingRect(m.mask));
                 }));
  pairbench::add("teinteVerre", Budget::kOpenCv,
                 ours(plain_photo(), [](PackedDib& img) { filters::teinte_verre(img, 339, 180, kColour, 40); }),
                 theirs(restore(photo_out), [photo, band] {
                   // rows is a header on m.out's band. Because its size and type match,
                   // addWeighted writes straight into the picture rather than into a new buffer.
                   cv::Mat rows = m.out.rowRange(band);
                   cv::addWeighted(photo.rowRange(band), 50.0 / 90, m.solid.rowRange(band), 40.0 / 90, 0, rows);
                 }));
  pairbench::add("degradeVerre", Budget::kOpenCv,
                 ours(plain_photo(), [](PackedDib& img) { filters::degrade_verre(img, 339, 180, kColour, 40); }),
                 theirs(restore(photo_out), [photo, band] {
                   cv::Mat rows = m.out.rowRange(band);
                   // blendLinear weighs the photo by w2 and the solid colour by w1, then divides
                   // by their sum. As a result, the colour's share grows row by row down the band.
                   cv::blendLinear(photo.rowRange(band), m.solid.rowRange(band), m.w2, m.w1, rows);
                 }));
  pairbench::add(
      "teinteVerre2", Budget::kOpenCv,
      ours(plain_photo(), [](PackedDib& img) { filters::teinte_verre2(img, lens_mask(), 339, 180, kColour, 40); }),
      theirs(restore(photo_out), [photo, band, lens_band_mask] {
        // The tint is made for the whole band into m.tinted, then copied only where the lens mask
        // is set, so the other band pixels keep the photo's values.
        cv::addWeighted(photo.rowRange(band), 50.0 / 90, m.solid.rowRange(band), 40.0 / 90, 0, m.tinted);
        m.tinted.copyTo(m.out.rowRange(band), lens_band_mask);
      }));
  pairbench::add(
      "degradeVerre2", Budget::kOpenCv,
      ours(plain_photo(), [](PackedDib& img) { filters::degrade_verre2(img, lens_mask(), 339, 180, kColour, 40); }),
      theirs(restore(photo_out), [photo, band, lens_band_mask] {
        cv::blendLinear(photo.rowRange(band), m.solid.rowRange(band), m.w2, m.w1, m.tinted);
        m.tinted.copyTo(m.out.rowRange(band), lens_band_mask);
      }));
  // All the fill operations share cv_enclosed, with black or white as the outline colour.
  pairbench::add("FillPoly2b", Budget::kOpenCv,
                 ours(black_lenses(), [](PackedDib& img) { filters::fill_poly2b(img, 0, kW, 0, kH - 1); }),
                 theirs(nullptr, [black] { cv_enclosed(black, cv::Scalar(0, 0, 0), m.mask); }));
  pairbench::add("FillPoly2", Budget::kOpenCv,
                 ours(black_lenses(), [](PackedDib& img) { filters::fill_poly2(img, 0, kW, 5, kH - 6); }),
                 theirs(nullptr, [black] { cv_enclosed(black, cv::Scalar(0, 0, 0), m.mask); }));
  pairbench::add("FillPoly3", Budget::kOpenCv,
                 ours(white_lenses(), [](PackedDib& img) { filters::fill_poly3(img, 0, kW, 5, kH - 6); }),
                 theirs(nullptr, [white] { cv_enclosed(white, cv::Scalar(255, 255, 255), m.mask); }));
  pairbench::add("FillPoly", Budget::kOpenCv, ours(black_lenses(), [](PackedDib& img) { filters::fill_poly(img); }),
                 theirs(nullptr, [black] { cv_enclosed(black, cv::Scalar(0, 0, 0), m.mask); }));
  pairbench::add("chercheMasqueH", Budget::kOpenCv,
                 ours(white_lenses(), [](PackedDib& img) { filters::cherche_masque_h(img); }),
                 theirs(nullptr, [white] { cv_enclosed(white, cv::Scalar(255, 255, 255), m.mask); }));
  pairbench::add("chercheMasqueH2", Budget::kOpenCv,
                 ours(white_lenses(), [](PackedDib& img) { filters::cherche_masque_h2(img, 296); }),
                 theirs(nullptr, [white] { cv_enclosed(white, cv::Scalar(255, 255, 255), m.mask); }));
  pairbench::add("chercheMasqueV", Budget::kOpenCv,
                 ours(white_lenses(), [](PackedDib& img) { filters::keep_white(img); }), theirs(nullptr, [white] {
                   cv::inRange(white, cv::Scalar(255, 255, 255), cv::Scalar(255, 255, 255), m.mask);
                   // White pixels become 255 on all three channels, and every other pixel becomes
                   // 0.
                   cv::cvtColor(m.mask, m.out, cv::COLOR_GRAY2BGR);
                 }));
  pairbench::add("ChercheIdentique", Budget::kOpenCv,
                 ours(plain_photo(), [](PackedDib& img) { filters::cherche_identique(img, 300, 250); }),
                 theirs(nullptr, [photo] {
                   // |grey - G| > 9 -> white, else black, on three channels.
                   cv::cvtColor(photo, m.grey, cv::COLOR_BGR2GRAY);
                   cv::absdiff(m.grey, cv::Scalar(100), m.lo);
                   cv::threshold(m.lo, m.lo, 9, 255, cv::THRESH_BINARY);
                   cv::cvtColor(m.lo, m.out, cv::COLOR_GRAY2BGR);
                 }));
  pairbench::add("DetectPoly", Budget::kOpenCv,
                 ours(white_lenses(), [](PackedDib& img) { filters::detect_poly(img, 1, kW - 2, 1, kH - 2); }),
                 theirs(restore(white_out), [] {
                   // Blue 255 without all four neighbours above 120 -> grey 128.
                   cv::extractChannel(m.out, m.blue, 0);
                   // high marks pixels with blue > 120. Eroding it with a 3x3 cross keeps a pixel
                   // only where the pixel and its four neighbours are all high.
                   cv::compare(m.blue, 120, m.high, cv::CMP_GT);
                   cv::erode(m.high, m.eroded, cv::getStructuringElement(cv::MORPH_CROSS, cv::Size(3, 3)));
                   cv::compare(m.blue, 255, m.mask, cv::CMP_EQ);
                   // The subtraction saturates. A blue-255 pixel with a low neighbour stays 255,
                   // one whose neighbours are all high drops to 0, and every other pixel is
                   // already 0.
                   cv::subtract(m.mask, m.eroded, m.mask);
                   const cv::Rect box(1, 1, kW - 2, kH - 2);
                   // The box leaves out the one-pixel frame, matching ours' columns 1 to kW - 2
                   // and rows 1 to kH - 2.
                   m.out(box).setTo(cv::Scalar(128, 128, 128), m.mask(box));
                 }));
  pairbench::add("suitContour", Budget::kOpenCv,
                 ours(chain_photo(),
                      [](PackedDib& img) {
                        // Static, so this buffer, sized from kContourSteps, is allocated once
                        // rather than on every run.
                        static int path[2 * (filters::kContourSteps + 1)];
                        filters::suit_contour(img, 260, kH - 260, path);
                      }),
                 theirs(nullptr, [chain] { cv_trace(chain, m.mask, m.contours); }));
  pairbench::add("FreeMan", Budget::kOpenCv,
                 ours(chain_photo(),
                      [](PackedDib& img) {
                        // The points are turned into text and only its length is kept, so both the
                        // chain follow and the text building fall inside the timed work.
                        const auto chain_points = filters::follow_chain(img, 0);
                        benchmark::DoNotOptimize(filters::chain_text(chain_points).size());
                      }),
                 theirs(nullptr, [chain] {
                   cv_trace(chain, m.mask, m.contours);
                   // at(0) throws std::out_of_range if no outline was found. The first outline's
                   // points are written in the same text format as ours.
                   benchmark::DoNotOptimize(cv_chain_text(m.contours.at(0)).size());
                 }));
  pairbench::add("tracePoints", Budget::kOpenCv,
                 ours(plain_photo(),
                      [](PackedDib& img) {
                        filters::trace_points(img, outline_points().data(), static_cast<int>(outline_points().size()));
                      }),
                 theirs(restore(photo_out), [] {
                   // Plain pixel writes of red (BGR 0, 0, 255) at each outline point, into the
                   // freshly restored copy of the photo.
                   for (const auto& p : outline_points()) m.out.at<cv::Vec3b>(p.y, p.x) = cv::Vec3b(0, 0, 255);
                 }));
}

}  // namespace filterbench
