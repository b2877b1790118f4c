#pragma once

class QOpenGLContext;

// The OpenGL context every view's context shares its resources with (the share context that
// AA_ShareOpenGLContexts asks for). Qt would create it with the application object; under a
// software renderer (llvmpipe) that starts a thread per core at start-up although no view may
// ever draw with OpenGL. reserve() hands Qt an empty context before the application object is
// built, so Qt makes none, and the first view that draws with OpenGL creates it.
class SharedGlContext
{
public:
    // Before the application object: sets AA_ShareOpenGLContexts and installs the empty context.
    static void reserve();
    // Creates the reserved context if it is not created yet; nothing when none was reserved. A
    // view calls it before its own context is made.
    static void ensureCreated();
    // After the last view, before the application object goes: uninstalls and deletes it.
    static void release();

    static bool isReserved();
    static bool isCreated();
};
