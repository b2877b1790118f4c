/*
 * Lets through only the error numbers listed below, so a leftover errno is not reported.
 */
#include "platform/WriteFailure.h"

#include <cerrno>

namespace WriteFailure {

QString reason(int systemError)
{
    switch (systemError) {
    case ENOSPC:
    case EFBIG:
    case EIO:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return qt_error_string(systemError);
    default:
        return {};
    }
}

}
