/* The fake avicap32.dll of the video overlay tests: a capture window with no
 * camera behind it, which records every capture message it receives and
 * answers as the test configured it.
 *
 * A test loads the library under test (which imports avicap32.dll), makes
 * sure this fake is what got loaded (its module, found with
 * GetModuleHandleA("avicap32.dll"), exports fakecap_reset; Wine's own one
 * does not) and reaches the functions below with GetProcAddress on that
 * module. Under Wine the fake is loaded from beside the test program with
 * WINEDLLOVERRIDES containing "avicap32=n".
 *
 * Drivers: ten indices, each installed or not, each with or without an
 * overlay and the source and format dialogs. A window connects only to an
 * installed driver; while connected it answers:
 *   WM_CAP_DRIVER_GET_CAPS   copies min(wParam, sizeof(CAPDRIVERCAPS)) bytes
 *   WM_CAP_SET_OVERLAY       TRUE when the driver has an overlay
 *   WM_CAP_GRAB_FRAME_NOSTOP TRUE (overlay off, frame count up)
 *   WM_CAP_FILE_SAVEDIBA     writes a 4x2 24-bit BMP at the path, TRUE
 *   WM_CAP_DLG_VIDEOFORMAT   TRUE when the driver has that dialog (none shown)
 *   WM_CAP_DLG_VIDEOSOURCE   likewise
 *   WM_CAP_DRIVER_DISCONNECT TRUE, unless refused by the configuration
 * and every one of them FALSE when not connected. Windows are painted by
 * state: black unconnected, green live, grey frozen. Single-threaded. */
#ifndef FAKE_CAPTURE_H
#define FAKE_CAPTURE_H

#include <windows.h>

#include <stddef.h>

#define FAKECAP_DRIVERS 10
/* The "message" of the log entry that records a capCreateCaptureWindowA
 * call (beyond every window message). */
#define FAKECAP_CREATE 0x10000u

typedef struct FakeCapDriver {
  BOOL installed;
  BOOL has_overlay;
  BOOL has_dlg_source;
  BOOL has_dlg_format;
} FakeCapDriver;

typedef struct FakeCapConfig {
  FakeCapDriver drivers[FAKECAP_DRIVERS];
  BOOL refuse_window;     /* capCreateCaptureWindowA returns NULL */
  BOOL refuse_disconnect; /* WM_CAP_DRIVER_DISCONNECT answers FALSE */
  BOOL refuse_grab;       /* WM_CAP_GRAB_FRAME_NOSTOP answers FALSE */
  BOOL refuse_save;       /* WM_CAP_FILE_SAVEDIBA writes nothing, FALSE */
} FakeCapConfig;

/* One capture message received (WM_USER range), a WM_DESTROY of a capture
 * window, or a FAKECAP_CREATE. */
typedef struct FakeCapCall {
  UINT message;
  HWND window; /* FAKECAP_CREATE: the new window, NULL when refused */
  WPARAM wparam;
  LPARAM lparam;
  BOOL has_text;
  char text[MAX_PATH]; /* FILE_SAVEDIBA: the path; FAKECAP_CREATE: the title */
  /* FAKECAP_CREATE only */
  DWORD style;
  int x, y, width, height;
  HWND parent;
  int id;
} FakeCapCall;

typedef struct FakeCapWindowState {
  int driver; /* connected driver index, -1 when none */
  BOOL overlay;
  int frames_grabbed;
  int frames_saved;
} FakeCapWindowState;

/* Default configuration (driver 0 installed with overlay and both dialogs,
 * nothing refused) and an empty log. */
typedef void(__cdecl* FakeCapReset)(void);
typedef void(__cdecl* FakeCapConfigure)(const FakeCapConfig* config);
typedef size_t(__cdecl* FakeCapCallCount)(void);
/* FALSE when index is past the log. */
typedef BOOL(__cdecl* FakeCapGetCall)(size_t index, FakeCapCall* call);
/* FALSE when the window is not a live capture window of the fake. */
typedef BOOL(__cdecl* FakeCapGetWindowState)(HWND window, FakeCapWindowState* state);

/* Exported as fakecap_reset, fakecap_configure, fakecap_call_count,
 * fakecap_call and fakecap_window_state. */

#endif /* FAKE_CAPTURE_H */
