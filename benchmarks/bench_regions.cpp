// The filter library's region, tint, fill and contour operations on one
// photo (592 x 496), each beside the nearest OpenCV operation in the same
// run ("<export>/filter" and "<export>/opencv"), both on one thread.
// An operation that works in place gets a fresh copy of its picture before
// each iteration, outside the timing (an export reads its picture into a
// buffer of its own); OpenCV's in-place steps get the same.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "imagefilters/contour_follow.h"
#include "imagefilters/enclosure_fill.h"
#include "imagefilters/lens_tint.h"
#include "imagefilters/parity_mask.h"
#include "imagefilters/point_ops.h"
#include "imagefilters/region_marks.h"
#include "imagefilters/white_box.h"
#include "tests/support/test_images.h"

namespace {

using dib::PackedDib;

constexpr int kW = 592, kH = 496;
constexpr std::uint32_t kColour = 0x3C6E8C;  // COLORREF
const cv::Scalar kColourBgr(0x8C, 0x6E, 0x3C);

// The two lens outlines of a face photo, as the callers draw them.
template <class Plot>
void lens_outlines(Plot plot) {
  for (int k = 0; k < 8000; ++k) {
    const double a = k * 3.14159265358979 / 4000.0;
    const int dx = static_cast<int>(std::lround(110 * std::cos(a)));
    const int dy = static_cast<int>(std::lround(80 * std::sin(a)));
    plot(150 + dx, 260 + dy);
    plot(442 + dx, 260 + dy);
  }
}

// A cleaned photo (no pure black or white) with the lens outlines drawn
// in the given marker colour.
PackedDib photo_with(testimg::Rgb marker) {
  PackedDib img = testimg::random(kW, kH, 7);
  filters::clean_image(img);
  lens_outlines([&](int x, int y) { img.set(x, y, testimg::bgr(marker)); });
  return img;
}

const PackedDib& plain_photo() {
  static const PackedDib p = [] {
    PackedDib img = testimg::random(kW, kH, 7);
    filters::clean_image(img);
    for (int y = 180; y < 340; ++y) img.set(300, y, {255, 255, 255});  // the band's white pixels
    return img;
  }();
  return p;
}
const PackedDib& black_lenses() {
  static const PackedDib p = photo_with(0x000000);
  return p;
}
const PackedDib& white_lenses() {
  static const PackedDib p = photo_with(0xFFFFFF);
  return p;
}
const PackedDib& lens_mask() {
  static const PackedDib p = [] {
    PackedDib m = white_lenses();
    filters::cherche_masque_h(m);
    return m;
  }();
  return p;
}
const PackedDib& chain_photo() {
  static const PackedDib p = [] {
    PackedDib img = plain_photo();
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        if (img.at(x, y)[0] == 128) img.at(x, y)[0] = 127;
    lens_outlines([&](int x, int y) { img.set(x, y, {128, 0, 0}); });
    return img;
  }();
  return p;
}

const std::vector<cv::Point>& outline_points() {
  static const std::vector<cv::Point> v = [] {
    std::vector<cv::Point> points;
    lens_outlines([&](int x, int y) { points.emplace_back(x, y); });
    return points;
  }();
  return v;
}

cv::Mat view(const PackedDib& img) {
  return cv::Mat(img.height(), img.width(), CV_8UC3, const_cast<std::uint8_t*>(img.pixels()), img.stride());
}

void items(benchmark::State& state) { state.SetItemsProcessed(state.iterations() * kW * kH); }

// Our side: the operation in place on a fresh copy of the picture.
void ours(benchmark::State& state, const PackedDib& source, const std::function<void(PackedDib&)>& op) {
  PackedDib img = source;
  for (auto _ : state) {
    state.PauseTiming();
    img = source;
    state.ResumeTiming();
    op(img);
    benchmark::DoNotOptimize(img.pixels());
  }
  items(state);
}

// OpenCV's side: prepare() untimed (fresh copies for in-place steps),
// then op().
void theirs(benchmark::State& state, const std::function<void()>& prepare, const std::function<void()>& op) {
  cv::setNumThreads(1);
  for (auto _ : state) {
    state.PauseTiming();
    prepare();
    state.ResumeTiming();
    op();
    benchmark::ClobberMemory();
  }
  items(state);
}

// OpenCV's enclosed-area mask of a marker-coloured outline: the marker
// pixels, then a flood fill of the outside from a corner.
void cv_enclosed(const cv::Mat& bgr, const cv::Scalar& marker, cv::Mat& mask) {
  cv::inRange(bgr, marker, marker, mask);
  cv::floodFill(mask, cv::Point(0, 0), cv::Scalar(128));
}

// OpenCV's contours of the pixels of blue value 128, every point kept.
void cv_chains(const cv::Mat& bgr, cv::Mat& mask) {
  cv::inRange(bgr, cv::Scalar(128, 0, 0), cv::Scalar(128, 0, 0), mask);
  std::vector<std::vector<cv::Point>> contours;
  cv::findContours(mask, contours, cv::RETR_LIST, cv::CHAIN_APPROX_NONE);
  benchmark::DoNotOptimize(contours.data());
}

void pair(const std::string& name, const PackedDib& source, std::function<void(PackedDib&)> op,
          std::function<void()> cv_op, std::function<void()> cv_prepare = [] {}) {
  benchmark::RegisterBenchmark((name + "/filter").c_str(), [&source, op](benchmark::State& s) { ours(s, source, op); });
  benchmark::RegisterBenchmark((name + "/opencv").c_str(),
                               [cv_prepare, cv_op](benchmark::State& s) { theirs(s, cv_prepare, cv_op); });
}

// Matrices the OpenCV side writes into, kept between iterations as ours
// keeps its copy.
struct CvWork {
  cv::Mat out, mask, grey, lo, tinted, solid, w1, w2;
};

CvWork& work() {
  static CvWork w;
  return w;
}

void register_all() {
  const cv::Mat photo = view(plain_photo());
  const cv::Mat black = view(black_lenses());
  const cv::Mat white = view(white_lenses());
  const cv::Mat chain = view(chain_photo());
  CvWork& cv = work();
  cv.solid = cv::Mat(kH, kW, CV_8UC3, kColourBgr);
  // The fade's weights per pixel, made once: rows 339 down to 181.
  cv.w1 = cv::Mat(kH, kW, CV_32F, cv::Scalar(0));
  cv.w2 = cv::Mat(kH, kW, CV_32F, cv::Scalar(1));
  for (int y = 181; y < 340; ++y) {
    const float t = 40.0f * (y - 180) / 159.0f;
    cv.w1.row(y).setTo(t / (t + 50));
    cv.w2.row(y).setTo(50 / (t + 50));
  }
  cv::inRange(view(lens_mask()), cv::Scalar(255, 0, 0), cv::Scalar(255, 255, 255), cv.mask);
  const cv::Mat band = photo.rowRange(181, 340);

  pair("analyseImageGlobal", plain_photo(),
       [](PackedDib& img) { benchmark::DoNotOptimize(filters::white_box(img, 0, img.width())); },
       [photo, &cv] {
         cv::inRange(photo, cv::Scalar(255, 255, 255), cv::Scalar(255, 255, 255), cv.grey);
         benchmark::DoNotOptimize(cv::boundingRect(cv.grey));
       });
  pair("teinteVerre", plain_photo(), [](PackedDib& img) { filters::teinte_verre(img, 339, 180, kColour, 40); },
       [band, &cv] {
         cv::Mat rows = cv.out.rowRange(181, 340);
         cv::addWeighted(band, 50.0 / 90, cv.solid.rowRange(181, 340), 40.0 / 90, 0, rows);
       },
       [photo, &cv] { photo.copyTo(cv.out); });
  pair("degradeVerre", plain_photo(), [](PackedDib& img) { filters::degrade_verre(img, 339, 180, kColour, 40); },
       [photo, &cv] { cv::blendLinear(photo, cv.solid, cv.w2, cv.w1, cv.out); });
  pair("teinteVerre2", plain_photo(),
       [](PackedDib& img) { filters::teinte_verre2(img, lens_mask(), 339, 180, kColour, 40); },
       [band, &cv] {
         cv::addWeighted(band, 50.0 / 90, cv.solid.rowRange(181, 340), 40.0 / 90, 0, cv.tinted);
         cv.tinted.copyTo(cv.out.rowRange(181, 340), cv.mask.rowRange(181, 340));
       },
       [photo, &cv] { photo.copyTo(cv.out); });
  pair("degradeVerre2", plain_photo(),
       [](PackedDib& img) { filters::degrade_verre2(img, lens_mask(), 339, 180, kColour, 40); },
       [photo, &cv] {
         cv::blendLinear(photo, cv.solid, cv.w2, cv.w1, cv.tinted);
         cv.tinted.copyTo(cv.out, cv.mask);
       },
       [photo, &cv] { photo.copyTo(cv.out); });
  pair("FillPoly2b", black_lenses(), [](PackedDib& img) { filters::fill_poly2b(img, 0, kW, 0, kH - 1); },
       [black, &cv] { cv_enclosed(black, cv::Scalar(0, 0, 0), cv.grey); });
  pair("FillPoly2", black_lenses(), [](PackedDib& img) { filters::fill_poly2(img, 0, kW, 5, kH - 6); },
       [black, &cv] { cv_enclosed(black, cv::Scalar(0, 0, 0), cv.grey); });
  pair("FillPoly3", white_lenses(), [](PackedDib& img) { filters::fill_poly3(img, 0, kW, 5, kH - 6); },
       [white, &cv] { cv_enclosed(white, cv::Scalar(255, 255, 255), cv.grey); });
  pair("FillPoly", black_lenses(), [](PackedDib& img) { filters::fill_poly(img); },
       [black, &cv] { cv_enclosed(black, cv::Scalar(0, 0, 0), cv.grey); });
  pair("chercheMasqueH", white_lenses(), [](PackedDib& img) { filters::cherche_masque_h(img); },
       [white, &cv] { cv_enclosed(white, cv::Scalar(255, 255, 255), cv.grey); });
  pair("chercheMasqueH2", white_lenses(), [](PackedDib& img) { filters::cherche_masque_h2(img, 296); },
       [white, &cv] { cv_enclosed(white, cv::Scalar(255, 255, 255), cv.grey); });
  pair("chercheMasqueV", white_lenses(), [](PackedDib& img) { filters::keep_white(img); },
       [white, &cv] { cv::inRange(white, cv::Scalar(255, 255, 255), cv::Scalar(255, 255, 255), cv.grey); });
  pair("ChercheIdentique", plain_photo(), [](PackedDib& img) { filters::cherche_identique(img, 300, 250); },
       [photo, &cv] {
         cv::cvtColor(photo, cv.grey, cv::COLOR_BGR2GRAY);
         cv::inRange(cv.grey, cv::Scalar(91), cv::Scalar(109), cv.lo);
       });
  pair("DetectPoly", white_lenses(), [](PackedDib& img) { filters::detect_poly(img, 1, kW - 2, 1, kH - 2); },
       [white, &cv] {
         cv::erode(white, cv.out, cv::getStructuringElement(cv::MORPH_CROSS, cv::Size(3, 3)));
       });
  pair("suitContour", chain_photo(),
       [](PackedDib& img) {
         static int path[2 * (filters::kContourSteps + 1)];
         filters::suit_contour(img, 260, kH - 260, path);
       },
       [chain, &cv] { cv_chains(chain, cv.grey); });
  pair("FreeMan", chain_photo(),
       [](PackedDib& img) {
         const auto chain_points = filters::follow_chain(img, 0);
         benchmark::DoNotOptimize(filters::chain_text(chain_points).size());
       },
       [chain, &cv] { cv_chains(chain, cv.grey); });
  pair("tracePoints", plain_photo(),
       [](PackedDib& img) {
         filters::trace_points(img, outline_points().data(), static_cast<int>(outline_points().size()));
       },
       [&cv] {
         for (const auto& p : outline_points()) cv::circle(cv.out, p, 0, cv::Scalar(0, 0, 255), cv::FILLED);
       },
       [photo, &cv] { photo.copyTo(cv.out); });
}

// Registered before the benchmark library's main runs.
const bool registered = (register_all(), true);

}  // namespace
