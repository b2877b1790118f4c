#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <functional>

// What the viewer benchmarks share: quiet logs, and the boxes a viewer opens answered as a user
// who reads them and clicks OK.
namespace ViewerBench {

// The chart replots once while it is shown before it has a size, which says nothing here.
inline void quietLogs()
{
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\ndefault.warning=false"));
}

// Every message box answered with OK (or closed), its text handed to seen first when given.
inline void answerBoxes(std::function<void(const QString& text)> seen = {})
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (seen)
            seen(box->text());
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->done(0);
    });
    timer->start(10);
}

// A benchmark measures each case in a fresh process of its own program: started as
// "<program> --part <kind> <file>" it runs part(kind, file) and returns its exit code; -1 else.
inline int runPartIfAsked(const QStringList& args, const std::function<int(const QString& kind, const QString& file)>& part)
{
    if (args.size() >= 4 && args.at(1) == QLatin1String("--part"))
        return part(args.at(2), args.at(3));
    return -1;
}

} // namespace ViewerBench
