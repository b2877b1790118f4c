#include "viewers/ReleaseInBlocks.h"

#include "viewers/data/DataStorage.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProgressDialog>

#include <algorithm>

void releaseInBlocks(int rows, const std::function<void(int left)>& shrink)
{
    // The release owns its dialog to the end: a modal dialog runs events in setValue, and a dialog
    // deleted on its close would be freed under that call. A user who closes it closes only the
    // view of the progress; the rows go on being released.
    QProgressDialog progress(QCoreApplication::translate("UiInput", "Releasing data (%1 rows)...").arg(rows), QString(), 0, 100);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setCancelButton(nullptr);
    progress.setMinimumDuration(0);
    bool closed = false;
    QObject::connect(&progress, &QProgressDialog::canceled, &progress, [&closed] { closed = true; });
    progress.setValue(0);
    progress.show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const int block = rows > 5000099 ? rows / 100 : 50000;
    int left = rows;
    int shown = 0;
    while (left > 0) {
        left = std::max(0, left - block);
        shrink(left);
        const int share = std::min(99, int(qint64(rows - left) * 100 / rows));
        if (share != shown && !closed) {
            shown = share;
            progress.setValue(share);
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    if (!closed)
        progress.setValue(100);
    progress.close();
}

bool releaseStoreInBlocks(DataStorage* store)
{
    const QPointer<DataStorage> kept(store);
    releaseInBlocks(store->rowCount(), [kept](int left) {
        if (kept)
            kept->truncate(left);
    });
    return !kept.isNull();
}
