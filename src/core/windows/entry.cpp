// The DLL is linked without a runtime library, so it brings its own entry point. There is nothing to set up or undo.
extern "C" int __stdcall dllEntry(void* module, unsigned reason, void* reserved);

int __stdcall dllEntry(void* /*module*/, unsigned /*reason*/, void* /*reserved*/) { return 1; }
