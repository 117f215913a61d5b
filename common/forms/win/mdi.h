// MDI: a frame form whose client window (the system's MDICLIENT) holds
// child forms that the optician moves and activates inside it. The frame's
// own controls stay its children beside the client; the frame and its
// children pass what they leave unhandled to DefFrameProcA and
// DefMDIChildProcA, and the message loop gives the frame the MDI system
// keys (TranslateMDISysAccel) first.
#pragma once

#include <windows.h>

#include "common/forms/win/form.h"

namespace forms {

// The MDI client: shows the frame's background behind the children.
class MdiClient : public Window {
 public:
  bool create(Window& frame, const Rect& bounds);

 protected:
  LRESULT default_procedure(UINT msg, WPARAM wp, LPARAM lp) override;
};

struct MdiFrameOptions : FormOptions {
  // Where the client lies in the frame's client area; empty: all of it,
  // following the frame's size.
  Rect client_bounds;
};

class MdiFrame : public Form {
 public:
  // The frame (hidden, as every form) and its client.
  bool create(const MdiFrameOptions& options);
  HWND client() const { return client_.handle(); }
  // The active child; null when there is none.
  HWND active_child() const;

  bool translate_accelerators(MSG& msg) override;

 protected:
  LRESULT default_procedure(UINT msg, WPARAM wp, LPARAM lp) override;
  bool handle_message(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

 private:
  MdiClient client_;
  Rect client_bounds_;
};

struct MdiChildOptions : FormOptions {
  // bounds: the child's client area in the MDI client's pixels; an empty
  // one lets the system place and size the child.
  bool tool_window = false;  // a small caption
};

class MdiChild : public Form {
 public:
  MdiChild() = default;
  ~MdiChild() override;

  // A child of the frame's client, hidden until show().
  bool create(MdiFrame& frame, const MdiChildOptions& options);

 protected:
  LRESULT default_procedure(UINT msg, WPARAM wp, LPARAM lp) override;
  void bring_up() override;
  void destroy_closed_window() override;

 private:
  HWND client_ = nullptr;
};

}  // namespace forms
