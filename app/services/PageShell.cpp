/*
 * Keeps the installed shell in an atomic pointer without owning it: install() never deletes the
 * shell it replaces.
 */
#include "app/services/PageShell.h"

#include <atomic>

namespace {
std::atomic<PageShell*> g_shell{nullptr};
}

PageShell* PageShell::instance()
{
    return g_shell.load();
}

void PageShell::install(PageShell* shell)
{
    g_shell.store(shell);
}

QObject* PageShell::mainWindow()
{
    PageShell* shell = instance();
    return shell ? shell->window() : nullptr;
}
