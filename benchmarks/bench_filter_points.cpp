// The per-pixel operations and 3x3 filters on one photo (592 x 496), each
// beside OpenCV doing the same work: the same three-channel output where
// ours writes three channels, and the grey conversion inside the timed work
// where ours converts. Both sides work on a fresh copy of the photo, made
// untimed, in a picture of the same layout; other matrices that OpenCV
// writes are kept between iterations as ours keeps its copy.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "benchmarks/filter_bench.h"
#include "benchmarks/filter_pictures.h"
#include "benchmarks/pair_bench.h"
#include "imagefilters/point_ops.h"

namespace filterbench {
namespace {

using dib::PackedDib;
using pairbench::Budget;
using pairbench::Side;
using pairbench::Work;

// The OpenCV side's matrices live in one static object, so each output keeps its buffer between
// iterations. OpenCV reallocates a matrix only when its size or type changes.
struct Mats {
  cv::Mat src, out, grey, grey2, mask, mask2, s16, lut_log, lut_fonction;
  std::vector<cv::Point> points;
  cv::Mat hist;
};

// Ours: a fresh copy of the photo, then op on it.
Side ours(Picture& work, void (*op)(PackedDib&)) {
  // work is captured by reference, so it must outlive the registered benchmark; every caller
  // passes the static picture. The first function restores the copy and is the untimed
  // preparation; the second is the timed operation.
  return {[&work] { work.restore(); }, [&work, op] { op(work.img); }};
}

}  // namespace

// Registers each pair by name: ours runs on the static work picture, and OpenCV runs on views of
// the photo. Everything the capture-free lambdas use is static, because they run after this
// function returns.
void register_point_ops() {
  static Mats m;
  static Picture work(photo());
  static Picture first(photo());
  // pairs is traite_verre's output buffer, holding two ints per pixel. h receives the grey
  // histogram, and hr, hg and hb receive the three colour histograms.
  static std::vector<int> pairs(2 * kW * kH);
  static int h[256], hr[256], hg[256], hb[256];
  // OpenCV's output is a copy of the photo laid out as ours (a view of a
  // packed picture), restored in place as ours is.
  static Picture out(photo());
  // m.src is read-only input. Writes to m.out land in out's pixels, which restore_out resets
  // before each timed run.
  m.src = view(photo());
  m.out = view(out.img);
  const cv::Mat second = view(second_photo());
  const auto restore_out = [] { out.restore(); };
  const auto cv_side = [&](Work run) { return Side{restore_out, std::move(run)}; };
  // Expands a one-channel result into m.out's three channels, so OpenCV writes as many bytes as
  // ours does.
  const auto to_three = [] { cv::cvtColor(m.grey, m.out, cv::COLOR_GRAY2BGR); };
  const auto mask_to_three = [] { cv::cvtColor(m.mask, m.out, cv::COLOR_GRAY2BGR); };

  pairbench::add("CleanImage", Budget::kTenCopies, ours(work, filters::clean_image), cv_side([] {
                   // First pure black becomes (5, 5, 5), then pure white becomes (247, 254, 254),
                   // in BGR order. Black goes first, and its new value lies outside the white
                   // range, so no pixel is changed twice.
                   cv::inRange(m.out, cv::Scalar(0, 0, 0), cv::Scalar(0, 0, 0), m.mask);
                   m.out.setTo(cv::Scalar(5, 5, 5), m.mask);
                   cv::inRange(m.out, cv::Scalar(255, 255, 255), cv::Scalar(255, 255, 255), m.mask);
                   m.out.setTo(cv::Scalar(247, 254, 254), m.mask);
                 }));
  pairbench::add("NegativeImage", Budget::kTenCopies, ours(work, filters::negative_image),
                 cv_side([] { cv::bitwise_not(m.out, m.out); }));
  pairbench::add("BlackAndWhite", Budget::kTenCopies,
                 ours(work, [](PackedDib& i) { filters::black_and_white(i, 100); }), cv_side([=] {
                   cv::cvtColor(m.src, m.grey, cv::COLOR_BGR2GRAY);
                   // THRESH_BINARY tests grey > 100, so a grey of 100 becomes 0 and a grey of 101
                   // becomes 255.
                   cv::threshold(m.grey, m.grey, 100, 255, cv::THRESH_BINARY);
                   to_three();
                 }));
  pairbench::add("NiveauxDeGris", Budget::kTenCopies, ours(work, filters::niveaux_de_gris), cv_side([=] {
                   cv::cvtColor(m.src, m.grey, cv::COLOR_BGR2GRAY);
                   to_three();
                 }));
  pairbench::add("TraiteVerre", Budget::kTenCopies,
                 ours(work, [](PackedDib& i) { benchmark::DoNotOptimize(filters::traite_verre(i, pairs.data())); }),
                 cv_side([] {
                   cv::inRange(m.out, cv::Scalar(0, 0, 0), cv::Scalar(0, 0, 0), m.mask);
                   // Lists the coordinates of every black pixel, then paints every other pixel
                   // (128, 0, 128).
                   cv::findNonZero(m.mask, m.points);
                   cv::bitwise_not(m.mask, m.mask2);
                   m.out.setTo(cv::Scalar(128, 0, 128), m.mask2);
                 }));
  pairbench::add("HistoGris", Budget::kTenCopies, ours(work, [](PackedDib& i) { filters::histo_gris(i, h); }),
                 cv_side([] {
                   cv::cvtColor(m.src, m.grey, cv::COLOR_BGR2GRAY);
                   const int channel = 0, bins = 256;
                   const float range[] = {0, 256};
                   const float* ranges[] = {range};
                   // 256 bins over [0, 256), so each grey value gets a bin of its own.
                   cv::calcHist(&m.grey, 1, &channel, cv::Mat(), m.hist, 1, &bins, ranges);
                 }));
  pairbench::add("HistoColors", Budget::kTenCopies,
                 ours(work, [](PackedDib& i) { filters::histo_colors(i, hr, hg, hb); }), cv_side([] {
                   const int bins = 256;
                   const float range[] = {0, 256};
                   const float* ranges[] = {range};
                   // Each channel gets one histogram, all written into the same m.hist with each
                   // call replacing the last. What is timed is the work of building three tables.
                   for (int channel = 0; channel < 3; ++channel) {
                     cv::calcHist(&m.src, 1, &channel, cv::Mat(), m.hist, 1, &bins, ranges);
                   }
                 }));
  pairbench::add("prepareMasque", Budget::kTenCopies, ours(work, filters::prepare_masque), cv_side([=] {
                   cv::extractChannel(m.src, m.grey, 0);
                   // Channel 0 is blue in BGR order; pixels with blue 255 give 255 in the mask,
                   // and all others give 0.
                   cv::compare(m.grey, 255, m.mask, cv::CMP_EQ);
                   mask_to_three();
                 }));
  pairbench::add("chercheLuminance", Budget::kTenCopies,
                 ours(work, [](PackedDib& i) { filters::cherche_luminance(i, 40); }), cv_side([=] {
                   cv::cvtColor(m.src, m.grey, cv::COLOR_BGR2GRAY);
                   cv::compare(m.grey, 40, m.mask, cv::CMP_LT);
                   // The mask is 255 wherever grey < 40, so the OR turns those pixels white and
                   // leaves the rest unchanged: a grey of 30 becomes 255, while 50 stays 50.
                   cv::bitwise_or(m.grey, m.mask, m.grey);
                   to_three();
                 }));
  // On the OpenCV side, the blue and red bytes of each pixel are zeroed and green is kept.
  pairbench::add("composanteRGB", Budget::kTenCopies,
                 ours(work, [](PackedDib& i) { filters::composante_rgb(i, 1, 0, 1); }),
                 cv_side([] { cv::bitwise_and(m.out, cv::Scalar(0, 255, 0), m.out); }));
  pairbench::add("detp", Budget::kTenCopies, ours(work, [](PackedDib& i) { filters::detp(i, 5); }), cv_side([=] {
                   cv::inRange(m.src, cv::Scalar(5, 5, 5), cv::Scalar(5, 5, 5), m.mask);
                   mask_to_three();
                 }));
  pairbench::add("TwoColors", Budget::kTenCopies, ours(work, [](PackedDib& i) { filters::two_colors(i, 1, 2, 3); }),
                 cv_side([=] {
                   // Scalar is in BGR order, so the colour matched here has blue 3, green 2 and
                   // red 1.
                   cv::inRange(m.src, cv::Scalar(3, 2, 1), cv::Scalar(3, 2, 1), m.mask);
                   mask_to_three();
                 }));
  pairbench::add("ReplaceColor", Budget::kTenCopies,
                 ours(work, [](PackedDib& i) { filters::replace_color(i, 1, 2, 3, 5, 5, 5); }), cv_side([] {
                   cv::inRange(m.out, cv::Scalar(3, 2, 1), cv::Scalar(3, 2, 1), m.mask);
                   m.out.setTo(cv::Scalar(5, 5, 5), m.mask);
                 }));
  // Ours runs on a picture of its own, first, and blends the second photo into it. OpenCV averages
  // the two photos half and half into m.out.
  pairbench::add("Masque", Budget::kTenCopies,
                 {[] { first.restore(); }, [] { filters::masque(first.img, second_photo()); }},
                 cv_side([second] { cv::addWeighted(m.out, 0.5, second, 0.5, 0, m.out); }));

  m.lut_log = cv::Mat(1, 256, CV_8U);
  for (int b = 0; b < 256; ++b) {
    // Each entry is 100 times the whole part of ln(b + 1). For b = 9, ln 10 ≈ 2.30, so the entry
    // is 200; for b = 0 it is 0.
    m.lut_log.at<std::uint8_t>(b) = static_cast<std::uint8_t>(100 * static_cast<int>(std::floor(std::log(b + 1.0))));
  }
  // cv::LUT with a three-channel table gives each channel its own column. A blue byte b maps to
  // the entry's first value, a green byte to its second and a red byte to its third.
  m.lut_fonction = cv::Mat(1, 256, CV_8UC3);
  // Tables of any values: one lookup per byte, as ours.
  for (int b = 0; b < 256; ++b) m.lut_fonction.at<cv::Vec3b>(b) = cv::Vec3b(b ^ 0x5A, b * 7, b * 13);
  pairbench::add("Logarithme", Budget::kTenCopies, ours(work, filters::logarithme),
                 cv_side([] { cv::LUT(m.out, m.lut_log, m.out); }));
  pairbench::add("Fonction", Budget::kTenCopies, ours(work, filters::fonction),
                 cv_side([] { cv::LUT(m.out, m.lut_fonction, m.out); }));

  // The filters: OpenCV's grey is a weighted sum and its kernels are
  // floating point, which it runs as fast as integers; the shapes of the
  // work are the same.
  static const cv::Mat smooth = [] {
    cv::Mat k(3, 3, CV_32F);
    // Kernel entries are filled row by row, so entry 5 lands at row 1, column 2. The smoothing
    // kernel is divided by 16 here, where ours instead passes 16 as its divisor.
    for (int j = 0; j < 9; ++j) k.at<float>(j / 3, j % 3) = kSmooth[j] / 16.0f;
    return k;
  }();
  static const cv::Mat gradient = [] {
    cv::Mat k(3, 3, CV_32F);
    for (int j = 0; j < 9; ++j) k.at<float>(j / 3, j % 3) = static_cast<float>(kGradient[j]);
    return k;
  }();
  pairbench::add("Filtre", Budget::kOpenCv, ours(work, [](PackedDib& i) { filters::filtre(i, kSmooth, 16); }),
                 cv_side([=] {
                   cv::cvtColor(m.src, m.grey, cv::COLOR_BGR2GRAY);
                   cv::filter2D(m.grey, m.grey2, -1, smooth);
                   cv::cvtColor(m.grey2, m.out, cv::COLOR_GRAY2BGR);
                 }));
  pairbench::add("FiltreEx", Budget::kOpenCv, ours(work, [](PackedDib& i) { filters::filtre_ex(i, kSmooth, 16); }),
                 cv_side([=] {
                   cv::cvtColor(m.src, m.grey, cv::COLOR_BGR2GRAY);
                   // The two leftmost and two rightmost columns of grey are set to 255 before
                   // filtering.
                   m.grey.colRange(0, 2).setTo(255);
                   m.grey.colRange(kW - 2, kW).setTo(255);
                   cv::filter2D(m.grey, m.grey2, -1, smooth);
                   cv::cvtColor(m.grey2, m.out, cv::COLOR_GRAY2BGR);
                 }));
  pairbench::add("FiltreCouleur", Budget::kOpenCv,
                 ours(work, [](PackedDib& i) { filters::filtre_couleur(i, kSmooth, 16); }),
                 cv_side([=] { cv::filter2D(m.src, m.out, -1, smooth); }));
  pairbench::add("Gradient", Budget::kOpenCv, ours(work, filters::gradient), cv_side([=] {
                   cv::cvtColor(m.src, m.grey, cv::COLOR_BGR2GRAY);
                   // Sums into 16-bit signed values so that negative gradients survive.
                   // convertScaleAbs then takes each absolute value and saturates it to 0..255.
                   cv::filter2D(m.grey, m.s16, CV_16S, gradient);
                   cv::convertScaleAbs(m.s16, m.grey2);
                   cv::cvtColor(m.grey2, m.out, cv::COLOR_GRAY2BGR);
                 }));

  static std::vector<std::uint8_t> copy(photo().pixel_bytes());
  // The floor is a bare copy of the photo's pixels with no preparation step; DoNotOptimize keeps
  // the copy from being optimised away.
  pairbench::set_floor({nullptr, [] {
                          std::memcpy(copy.data(), photo().pixels(), copy.size());
                          benchmark::DoNotOptimize(copy.data());
                        }});
}

}  // namespace filterbench
