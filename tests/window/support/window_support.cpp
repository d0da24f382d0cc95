#include "window_support.h"

#include "widgets/PaintSurface.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QTest>
#include <QUrl>

std::unique_ptr<TForm1> openWindow(const QStringList &arguments)
{
    auto form = std::make_unique<TForm1>(arguments);
    // Presses answer within the press however slow the build or busy the machine, so that a
    // test sees each answer at once; the tests of the worker itself set the wait they need.
    form->solveAnswerWait = std::chrono::minutes(1);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        qWarning("window not exposed");
    return form;
}

QImage boardPicture(TForm1 &form)
{
    return form.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRgb rgbAt(const QImage &picture, int x, int y)
{
    return picture.pixel(x, y) & 0xFFFFFF;
}

int countColour(const QImage &picture, const QRect &area, QRgb colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += rgbAt(picture, x, y) == (colour & 0xFFFFFF);
    return count;
}

bool dragAndDrop(TForm1 &form, const QMimeData &data)
{
    const QPoint middle = form.rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&form, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&form, &drop);
    return true;
}

std::unique_ptr<QMimeData> draggedFiles(const QStringList &paths)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}
