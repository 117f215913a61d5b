// Fake avicap32.dll for the video overlay tests (see fake_capture.h): no
// camera, a capture window that logs what it is asked and answers from the
// test's configuration.
#include <windows.h>

#include <vfw.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "common/bmp_format.h"
#include "common/file_io.h"
#include "common/guard.h"
#include "common/win/handles.h"
#include "standins/avicap32/fake_capture.h"

namespace {

// Every fake capture window uses this class, and fakecap_window_state checks it.
constexpr const char* kClassName = "FakeCapWin";
constexpr dib::Bgr kFrameColour{0x80, 0x80, 0x80};

HINSTANCE g_module = nullptr;
bool g_class_registered = false;
// g_config is read on each message, so a new configuration also applies to windows already
// created.
FakeCapConfig g_config;
// Creations, plus each capture-range message and WM_DESTROY a fake window receives, in order; only
// fakecap_reset empties it.
std::vector<FakeCapCall> g_log;

// Allocated at WM_NCCREATE and kept in the window's user data; driver -1 means not connected.
struct WindowState {
  int driver = -1;
  bool overlay = false;
  int frames_grabbed = 0;
  int frames_saved = 0;
};

FakeCapConfig default_config() {
  // The config is value-initialised, so only driver 0 gets its four fields, all TRUE; every other
  // driver stays zero and fails the installed check on connect.
  FakeCapConfig c{};
  c.drivers[0] = FakeCapDriver{TRUE, TRUE, TRUE, TRUE};
  return c;
}

void copy_text(FakeCapCall& call, const char* text) {
  // A null text leaves has_text FALSE, since the call was zero-initialised.
  if (!text) return;
  call.has_text = TRUE;
  // A longer text is cut to sizeof text - 1 characters and always terminated.
  const std::size_t n = strnlen(text, sizeof call.text - 1);
  std::memcpy(call.text, text, n);
  call.text[n] = '\0';
}

// Null before WM_NCCREATE and after WM_NCDESTROY.
WindowState* state_of(HWND window) { return reinterpret_cast<WindowState*>(GetWindowLongPtrA(window, GWLP_USERDATA)); }

const FakeCapDriver* connected_driver(const WindowState& state) {
  return state.driver >= 0 ? &g_config.drivers[state.driver] : nullptr;
}

bool save_frame(WindowState& state, const char* path) {
  // A null path or refuse_save fails without counting; otherwise a 4 by 2 grey frame is written as
  // a BMP, and it is counted only once the file is replaced.
  if (!path || g_config.refuse_save) return false;
  auto frame = dib::PackedDib::create(4, 2);
  if (!frame) return false;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) frame->set(x, y, kFrameColour);
  if (!fileio::replace_file(path, bmp::write(*frame))) return false;
  ++state.frames_saved;
  return true;
}

// The answer of a connected or unconnected window to one capture message.
LRESULT answer(HWND window, WindowState& state, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_CAP_DRIVER_CONNECT) {
    // Connecting needs an index below FAKECAP_DRIVERS and an installed driver; an already
    // connected window simply switches driver.
    if (wparam >= FAKECAP_DRIVERS || !g_config.drivers[wparam].installed) return FALSE;
    state.driver = static_cast<int>(wparam);
    return TRUE;
  }
  const FakeCapDriver* driver = connected_driver(state);
  // Every other capture message fails on a window with no driver.
  if (!driver) return FALSE;
  switch (message) {
    case WM_CAP_DRIVER_DISCONNECT:
      // With refuse_disconnect set, the window stays connected.
      if (g_config.refuse_disconnect) return FALSE;
      state.driver = -1;
      state.overlay = false;
      break;
    case WM_CAP_DRIVER_GET_CAPS: {
      if (!lparam) return FALSE;
      CAPDRIVERCAPS caps{};
      caps.wDeviceIndex = static_cast<UINT>(state.driver);
      caps.fHasOverlay = driver->has_overlay;
      caps.fHasDlgVideoSource = driver->has_dlg_source;
      caps.fHasDlgVideoFormat = driver->has_dlg_format;
      // At most wparam bytes, the caller's stated size, are copied, so a smaller buffer gets only
      // the start of the structure.
      std::memcpy(reinterpret_cast<void*>(lparam), &caps, std::min<WPARAM>(wparam, sizeof caps));
      return TRUE;
    }
    case WM_CAP_SET_OVERLAY:
      // wparam 0 turns the overlay off; either way the driver must support overlay.
      if (!driver->has_overlay) return FALSE;
      state.overlay = wparam != 0;
      break;
    case WM_CAP_GRAB_FRAME_NOSTOP:
      if (g_config.refuse_grab) return FALSE;
      // A grabbed frame ends the overlay, which the paint colour then shows.
      state.overlay = false;
      ++state.frames_grabbed;
      break;
    case WM_CAP_FILE_SAVEDIBA:
      // Saving returns at once, without repainting the window.
      return save_frame(state, reinterpret_cast<const char*>(lparam)) ? TRUE : FALSE;
    case WM_CAP_DLG_VIDEOFORMAT:
      // The dialogs show nothing; each answers with the driver's flag.
      return driver->has_dlg_format;
    case WM_CAP_DLG_VIDEOSOURCE:
      return driver->has_dlg_source;
    default:
      return FALSE;
  }
  // Only disconnect, overlay and grab reach here, and the repaint shows their new state.
  InvalidateRect(window, nullptr, TRUE);
  return TRUE;
}

void paint(HWND window, const WindowState& state) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  // Black with no driver, green with overlay on, grey otherwise.
  const COLORREF colour = state.driver < 0 ? RGB(0, 0, 0) : state.overlay ? RGB(0, 160, 0) : RGB(128, 128, 128);
  win::Brush brush(CreateSolidBrush(colour));
  RECT client;
  GetClientRect(window, &client);
  FillRect(dc, &client, brush.get());
  EndPaint(window, &ps);
}

LRESULT CALLBACK capture_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return guard::guarded<LRESULT>(0, [&]() -> LRESULT {
    // The state is made at WM_NCCREATE, so messages that come before it find none and get default
    // handling.
    if (message == WM_NCCREATE) SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new WindowState));
    WindowState* state = state_of(window);
    if (message == WM_NCDESTROY) {
      // The pointer is cleared before the delete, so no later lookup finds the freed state.
      SetWindowLongPtrA(window, GWLP_USERDATA, 0);
      delete state;
      return DefWindowProcA(window, message, wparam, lparam);
    }
    if (!state) return DefWindowProcA(window, message, wparam, lparam);
    // Messages from WM_CAP_START to 255 above it are logged and answered; WM_DESTROY is logged and
    // then takes the default path.
    if (message == WM_DESTROY || (message >= WM_CAP_START && message < WM_CAP_START + 0x100)) {
      FakeCapCall call{};
      call.message = message;
      call.window = window;
      call.wparam = wparam;
      call.lparam = lparam;
      // The path is copied into the log, so it stays readable after the caller's buffer is gone.
      if (message == WM_CAP_FILE_SAVEDIBA) copy_text(call, reinterpret_cast<const char*>(lparam));
      g_log.push_back(call);
      if (message != WM_DESTROY) return answer(window, *state, message, wparam, lparam);
    }
    if (message == WM_PAINT) {
      paint(window, *state);
      return 0;
    }
    return DefWindowProcA(window, message, wparam, lparam);
  });
}

bool register_class() {
  // Registered at most once per process; after a failure the next creation tries again.
  if (g_class_registered) return true;
  WNDCLASSA wc{};
  wc.lpfnWndProc = capture_proc;
  wc.hInstance = g_module;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.lpszClassName = kClassName;
  g_class_registered = RegisterClassA(&wc) != 0;
  return g_class_registered;
}

}  // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved) {
  if (reason == DLL_PROCESS_ATTACH) {
    g_module = module;
    // Each attach starts from the default configuration.
    g_config = default_config();
  } else if (reason == DLL_PROCESS_DETACH && !reserved && g_class_registered) {
    // Classes outlive the DLL that registered them unless removed.
    UnregisterClassA(kClassName, g_module);
  }
  return TRUE;
}

HWND WINAPI capCreateCaptureWindowA(LPCSTR name, DWORD style, int x, int y, int width, int height, HWND parent,
                                    int id) {
  return guard::guarded<HWND>(nullptr, [&]() -> HWND {
    FakeCapCall call{};
    call.message = FAKECAP_CREATE;
    copy_text(call, name);
    call.style = style;
    call.x = x;
    call.y = y;
    call.width = width;
    call.height = height;
    call.parent = parent;
    call.id = id;
    HWND window = nullptr;
    // With refuse_window set, creation fails before the class is registered.
    if (!g_config.refuse_window && register_class()) {
      window = CreateWindowExA(0, kClassName, name, style, x, y, width, height, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), g_module, nullptr);
    }
    // The call is logged whether or not a window was made; a failure leaves a null window in the
    // log.
    call.window = window;
    g_log.push_back(call);
    return window;
  });
}

void __cdecl fakecap_reset(void) {
  // Windows already created keep their state; only the configuration and the log start over.
  g_config = default_config();
  g_log.clear();
}

void __cdecl fakecap_configure(const FakeCapConfig* config) {
  // A null config keeps the current one.
  if (config) g_config = *config;
}

size_t __cdecl fakecap_call_count(void) { return g_log.size(); }

BOOL __cdecl fakecap_call(size_t index, FakeCapCall* call) {
  // FALSE for a null out pointer or an index past the end of the log.
  if (!call || index >= g_log.size()) return FALSE;
  *call = g_log[index];
  return TRUE;
}

BOOL __cdecl fakecap_window_state(HWND window, FakeCapWindowState* out) {
  if (!out || !IsWindow(window)) return FALSE;
  char name[32] = {};
  // The class name and the module are checked before the user data is read as WindowState, so
  // another class's or module's window data is never taken for one.
  if (!GetClassNameA(window, name, sizeof name) || std::strcmp(name, kClassName) != 0) return FALSE;
  if (reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE)) != g_module) return FALSE;
  const WindowState* state = state_of(window);
  if (!state) return FALSE;
  out->driver = state->driver;
  out->overlay = state->overlay ? TRUE : FALSE;
  out->frames_grabbed = state->frames_grabbed;
  out->frames_saved = state->frames_saved;
  return TRUE;
}

}  // extern "C"
