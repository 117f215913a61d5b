/*
 * Builds a multiple-document frame. MdiFrame is a Form that, once its own window exists, makes an
 * MdiClient child covering either the given bounds or its whole client area, and sends default
 * handling through DefFrameProcA. MdiChild windows live inside that client: they are created with
 * WS_EX_MDICHILD, default to DefMDIChildProcA, and are activated and destroyed by messages to the
 * client rather than directly.
 */
#include "common/forms/win/mdi.h"

namespace forms {
namespace {

// The id the MDI client gives its first child; later children take the ids that follow.
constexpr UINT kFirstChildId = 0xFF00;

}  // namespace

bool MdiClient::create(Window& frame, const Rect& bounds) {
  CLIENTCREATESTRUCT ccs{};
  ccs.hWindowMenu = nullptr;
  ccs.idFirstChild = kFirstChildId;
  WindowParams params;
  params.parent = frame.handle();
  params.bounds = bounds;
  params.name = "MDIClient";
  params.style = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_VISIBLE;
  params.native_class = "MDICLIENT";
  // MDICLIENT reads the CLIENTCREATESTRUCT during creation, so a local ccs that lives through
  // create_window is enough.
  params.native_create_param = &ccs;
  return create_window(params);
}

LRESULT MdiClient::default_procedure(UINT msg, WPARAM wp, LPARAM lp) {
  // The client erases itself with background_brush() and returns 1, so the default procedure does
  // not erase again.
  if (msg == WM_ERASEBKGND) {
    RECT r{};
    GetClientRect(handle(), &r);
    FillRect(reinterpret_cast<HDC>(wp), &r, background_brush());
    return 1;
  }
  return Window::default_procedure(msg, wp, lp);
}

bool MdiFrame::create(const MdiFrameOptions& o) {
  client_bounds_ = o.client_bounds;
  if (!Form::create(o)) return false;
  const Size size = client_size();
  const Rect bounds =
      client_bounds_.width > 0 && client_bounds_.height > 0 ? client_bounds_ : Rect{0, 0, size.width, size.height};
  // Behind the frame's own controls, which are made after it.
  return client_.create(*this, bounds);
}

HWND MdiFrame::active_child() const {
  return client() ? reinterpret_cast<HWND>(SendMessageA(client(), WM_MDIGETACTIVE, 0, 0)) : nullptr;
}

// TranslateMDISysAccel turns the MDI system keys into commands for the active child; false when
// there is no client.
bool MdiFrame::translate_accelerators(MSG& msg) { return client() && TranslateMDISysAccel(client(), &msg); }

LRESULT MdiFrame::default_procedure(UINT msg, WPARAM wp, LPARAM lp) {
  return DefFrameProcA(handle(), client(), msg, wp, lp);
}

bool MdiFrame::handle_message(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  // DefFrameProcA would stretch the client over the whole client area.
  if (msg == WM_SIZE && client() && client_bounds_.width > 0 && client_bounds_.height > 0) {
    result = 0;
    return true;
  }
  return Form::handle_message(msg, wp, lp, result);
}

MdiChild::~MdiChild() {
  // The MDI client destroys the child through WM_MDIDESTROY. GetParent(w) names the client when
  // client_ was never set.
  if (HWND w = detach_window())
    SendMessageA(client_ ? client_ : GetParent(w), WM_MDIDESTROY, reinterpret_cast<WPARAM>(w), 0);
}

bool MdiChild::create(MdiFrame& frame, const MdiChildOptions& o) {
  if (!frame.client()) return false;
  apply_options(o);
  client_ = frame.client();
  const DWORD style = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME |
                      WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  const DWORD ex_style = WS_EX_MDICHILD | (o.tool_window ? WS_EX_TOOLWINDOW : 0);
  WindowParams params;
  params.parent = client_;
  if (o.bounds.width > 0 && o.bounds.height > 0) {
    RECT frame_rect{o.bounds.left, o.bounds.top, o.bounds.right(), o.bounds.bottom()};
    // AdjustWindowRectEx grows the requested client rectangle by the caption and borders of these
    // styles, so the bounds give the child's client area rather than its outer frame.
    AdjustWindowRectEx(&frame_rect, style, FALSE, ex_style);
    params.bounds = {frame_rect.left, frame_rect.top, frame_rect.right - frame_rect.left,
                     frame_rect.bottom - frame_rect.top};
  } else {
    // With no usable bounds, CW_USEDEFAULT lets the MDI client choose the child's place and size.
    params.bounds = {CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT};
  }
  params.caption = o.caption;
  params.name = o.name;
  params.style = style;
  params.ex_style = ex_style;
  params.form = true;
  return create_window(params);
}

LRESULT MdiChild::default_procedure(UINT msg, WPARAM wp, LPARAM lp) { return DefMDIChildProcA(handle(), msg, wp, lp); }

void MdiChild::bring_up() {
  ShowWindow(handle(), SW_SHOW);
  // The client activates the child, and paint_all_now then draws it without waiting for queued
  // paints.
  SendMessageA(client_, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(handle()), 0);
  paint_all_now();
}

void MdiChild::destroy_closed_window() {
  // Nothing is sent when the window is already gone.
  if (handle()) SendMessageA(client_, WM_MDIDESTROY, reinterpret_cast<WPARAM>(handle()), 0);
}

}  // namespace forms
