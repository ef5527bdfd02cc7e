#pragma once

// Each platform interface is installed once at start-up (by the program or a
// test) through the slot named next to its declaration. Nothing is owned
// here: the installer keeps the implementation alive while it is installed
// and uninstalls it (passing null) before destroying it. Declared with the
// core services, which reach the desktop through two of these slots
// themselves (core/FontMaker.h, core/ImageCanvas.h), so that the platform
// library depends on core and never the other way.
template <typename Interface>
class CPlatformSlot {
public:
    static Interface* Get() { return s_instance; }
    static void Install(Interface* implementation) { s_instance = implementation; }

private:
    static inline Interface* s_instance = nullptr;
};
