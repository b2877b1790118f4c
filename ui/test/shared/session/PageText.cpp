/*
 * Looks a text up in the page's own context, then in the shared one when the source comes back
 * unchanged.
 */
#include "ui/test/shared/session/PageText.h"

#include <QCoreApplication>

QString pageText(const char* pageContext, const char* sharedContext, const char* source)
{
    const QString own = QCoreApplication::translate(pageContext, source);
    if (own != QLatin1String(source))
        return own;
    return QCoreApplication::translate(sharedContext, source);
}
