#pragma once

#include "app/frame/SkinnedDialog.h"

#include "core/photos/deletion/PhotoRefill.h"
#include "core/templates/RandomIndex.h"

#include <functional>

class QLabel;
class QPushButton;
class QTableWidget;

namespace album {

class FileChooser;
class Notifier;
class Project;

// Refills the deleted photo's slot from `file` in `mode`; true when the photo
// is gone and its slot filled.
using RefillRunner = std::function<bool(RefillMode mode, const QString &file)>;

// The second refill window ("删除相片"): the album's photos of the deleted
// photo's orientation, to choose the one that fills its slot, or a new photo
// file. It closes once a refill has been done; "取消" deletes nothing.
class PhotoRefillListDialog : public SkinnedDialog {
    Q_OBJECT
public:
    PhotoRefillListDialog(const Project &project, int deletedRow, FileChooser &files, Notifier &notifier,
                          RefillRunner refill, QWidget *parent = nullptr);

    QTableWidget *photoList() const { return m_list; }
    QPushButton *chooseButton() const { return m_choose; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *cancelButton() const { return m_cancel; }
    // The photo-list rows shown, in order.
    const QList<int> &candidates() const { return m_candidates; }

private:
    void refillFromList();
    void refillFromNewFile();

    const Project &m_project;
    int m_deletedRow;
    FileChooser &m_files;
    Notifier &m_notifier;
    RefillRunner m_refill;
    QList<int> m_candidates;
    QTableWidget *m_list;
    QPushButton *m_choose;
    QPushButton *m_add;
    QPushButton *m_cancel;
};

// The first refill window ("删除相片"), opened when the photo being deleted
// shares its template with other photos: "确定删除" fills its slot with
// another photo of the same orientation drawn at random, "手动为模板补充相片"
// opens the photo list to choose it, "取消" deletes nothing.
class PhotoRefillChoiceDialog : public SkinnedDialog {
    Q_OBJECT
public:
    PhotoRefillChoiceDialog(const Project &project, int deletedRow, FileChooser &files, Notifier &notifier,
                            RefillRunner refill, RandomIndex random, QWidget *parent = nullptr);

    QLabel *textLine(int i) const { return i == 0 ? m_first : m_second; }
    QPushButton *randomButton() const { return m_random; }
    QPushButton *manualButton() const { return m_manual; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    void refillAtRandom();
    void chooseByHand();

    const Project &m_project;
    int m_deletedRow;
    FileChooser &m_files;
    Notifier &m_notifier;
    RefillRunner m_refill;
    RandomIndex m_draw;
    QLabel *m_first;
    QLabel *m_second;
    QPushButton *m_random;
    QPushButton *m_manual;
    QPushButton *m_cancel;
};

}  // namespace album
