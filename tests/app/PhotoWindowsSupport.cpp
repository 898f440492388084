/*
 * Imports photos by clicking the window's own button, and maps each file below a folder to its
 * contents and time so that two such maps can be compared.
 */
#include "PhotoWindowsSupport.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace album::test {

void importPhotos(MainWindowFixture &f, int count)
{
    TForm1 &window = *f.window;
    const int before = window.project().PhotoTable.rowCount();
    f.files.openAnswers.append(f.writePhotos(count));
    ModalAnswerer answerer;
    QPushButton *add = window.commandButton(MainCommand::AddPhotos);
    QTest::mouseClick(add, Qt::LeftButton, {}, add->rect().center());
    // Rows are counted from the total before the click: with 3 rows and a count of 2 the wait ends
    // at 5. A failed assertion leaves only this function, so the calling test runs on.
    ASSERT_TRUE(waitFor([&] { return window.project().PhotoTable.rowCount() == before + count; }, 30000));
    ASSERT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join('\n').toStdString();
}

std::map<QString, FileMark> filesBelow(const QString &root)
{
    std::map<QString, FileMark> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        files[path] = {file.readAll(), QFileInfo(path).lastModified()};
    }
    return files;
}

}  // namespace album::test
