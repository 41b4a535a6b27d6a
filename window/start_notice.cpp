// SPDX-License-Identifier: GPL-3.0-or-later
#include "start_notice.h"

#include "dialogs.h"

#include <QTimer>
#include <QWidget>

namespace trackloom {

void noticeOnceShown(QWidget& window, Dialogs& dialogs, const QString& text) {
    // A zero-delay single shot fires once the event loop runs. With &window as its context, it is
    // dropped if the window is destroyed first.
    QTimer::singleShot(0, &window, [&window, &dialogs, text] {
        dialogs.message(&window, text, Dialogs::Icon::Exclamation);
    });
}

} // namespace trackloom
