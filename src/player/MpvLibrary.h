#pragma once

#include <mpv/client.h>
#include <mpv/render.h>

namespace fenniq {

/// The few functions of libmpv that the player calls, loaded with the first player rather than before `main`:
/// libmpv brings a tree of some 250 libraries, which the launch and the tab bar don't need.
struct MpvLibrary {
    decltype(&::mpv_create) create;
    decltype(&::mpv_initialize) initialize;
    decltype(&::mpv_terminate_destroy) terminateDestroy;
    decltype(&::mpv_set_option_string) setOptionString;
    decltype(&::mpv_set_wakeup_callback) setWakeupCallback;
    decltype(&::mpv_observe_property) observeProperty;
    decltype(&::mpv_command_async) commandAsync;
    decltype(&::mpv_get_property_async) getPropertyAsync;
    decltype(&::mpv_wait_event) waitEvent;
    decltype(&::mpv_render_context_create) renderContextCreate;
    decltype(&::mpv_render_context_free) renderContextFree;
    decltype(&::mpv_render_context_set_update_callback) renderContextSetUpdateCallback;
    decltype(&::mpv_render_context_update) renderContextUpdate;
    decltype(&::mpv_render_context_render) renderContextRender;
    decltype(&::mpv_render_context_get_info) renderContextGetInfo;
    /// FFmpeg's, which libmpv brings along.
    void (*setDecoderLogLevel)(int level);

    /// Loads the library on the first call, or waits for `preload`. Null where it, or one of the functions,
    /// is missing.
    static const MpvLibrary *get();
    /// Begins to load it on a thread of its own, so that the first player finds it ready.
    static void preload();
};

} // namespace fenniq
