#pragma once

// Each platform interface is installed once at start-up (by the program or a
// test) through a setter next to its declaration in this folder. Nothing is
// owned here: the installer keeps the implementation alive while it is
// installed and uninstalls it (passing null) before destroying it.
template <typename Interface>
class CPlatformSlot {
public:
    static Interface* Get() { return s_instance; }
    static void Install(Interface* implementation) { s_instance = implementation; }

private:
    static inline Interface* s_instance = nullptr;
};
