#pragma once

#include <QString>

// Why a write failed, in the system's words, from the error number it left: a full disk, a file
// size limit, a quota or an I/O error. Any other number is no write's reason (a call that
// succeeded may leave one behind), and gives an empty text.
namespace WriteFailure {

QString reason(int systemError);

}
