// Sanitizer build only: every test program gets this dlclose, which leaves a module mapped. Qt
// unloads the GL driver when it closes the display, and the leak checker, which runs after that,
// could neither name the driver's allocations nor let the suppressions match them. A module's own
// clean-up then runs at exit instead.
extern "C" int dlclose(void*)
{
    return 0;
}
