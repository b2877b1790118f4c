#include "viewers/ReleaseInBlocks.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <algorithm>

void releaseInBlocks(int rows, const std::function<void(int left)>& shrink)
{
    auto* progress = new QProgressDialog(QCoreApplication::translate("UiInput", "Releasing data (%1 rows)...").arg(rows),
                                         QString(), 0, 100);
    progress->setAttribute(Qt::WA_DeleteOnClose);
    progress->setWindowModality(Qt::ApplicationModal);
    progress->setCancelButton(nullptr);
    progress->setMinimumDuration(0);
    progress->setValue(0);
    progress->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const int block = rows > 5000099 ? rows / 100 : 50000;
    int left = rows;
    int shown = 0;
    while (left > 0) {
        left = std::max(0, left - block);
        shrink(left);
        const int share = std::min(99, int(qint64(rows - left) * 100 / rows));
        if (share != shown) {
            shown = share;
            progress->setValue(share);
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    progress->setValue(100);
    progress->close();
}
