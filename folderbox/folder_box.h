#pragma once

#include <QString>
#include <QWidget>

class QComboBox;
class QListWidget;

namespace trackloom {

class Dialogs;

// A drive chooser over a folder list in which the user walks the machine's folders and picks
// one. A pick stores the folder's full path in selectedItem and raises pathChange; writes from
// code never raise it.
class folderBox : public QWidget {
    Q_OBJECT

public:
    explicit folderBox(Dialogs& dialogs, QWidget* parent = nullptr);

    QString selectedItem;
    bool handleError = false;

    QString Drive() const;
    void setDrive(const QString& drive);
    QString Path() const;
    void setPath(const QString& path);
    void Refresh();

    QComboBox* objDrive = nullptr;
    QListWidget* objDir = nullptr;

signals:
    void pathChange();
    void driveError();
    void folderError();
};

} // namespace trackloom
