// The Qt services the windows are given: printing without a printer, a web page without a
// browser, reading a file on a worker, a long text put into a box by pieces, and the message
// bus the program is told it cannot have.

#include "views/long_text.h"
#include "views/qt_platform.h"

#include "screens/platform_texts.h"
#include "tests/views/view_test_support.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTextDocument>

#include <map>
#include <memory>
#include <optional>

namespace cesuan {

// Each private slot is one test that QTEST_MAIN runs, with init() before it and cleanup() after
// it.
class QtPlatformTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void withoutAPrinterThePageIsSavedAsPdf();
    void withoutAPrinterCancelSaysSoAndSavesNothing();
    void aPdfThatCannotBeWrittenIsSaid();
    void aPageWithoutABrowserShowsItsAddressToCopy();
    void aFileIsReadOnAWorker();
    void aLongTextGoesIntoTheBoxByPieces();
    void aSessionWithNoWayToABusSaysSoAtStart();

private:
    // The printer of a small window, with no printer installed.
    std::unique_ptr<QtWindowPrinter> printerWithoutPrinters();

    std::unique_ptr<test::ModalWatchdog> watchdog_;
    std::unique_ptr<QWidget> window_;
    RecordingMessageBox messages_;
    RecordingFileChooser files_;
    std::unique_ptr<QTemporaryDir> dir_;  // a new one for each test
};

// Each test gets a new temporary folder and a watchdog for modal boxes. It also gets a shown 320
// by 200 window, waited for until exposed, and a fresh recording message box and file chooser, so
// answers and records never carry over between tests.
void QtPlatformTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    watchdog_ = std::make_unique<test::ModalWatchdog>();
    window_ = std::make_unique<QWidget>();
    window_->resize(320, 200);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    messages_ = RecordingMessageBox();
    files_ = RecordingFileChooser();
}

void QtPlatformTest::cleanup() {
    window_.reset();
    // Any modal box the watchdog met fails the test, and its texts are listed one per line.
    QVERIFY2(watchdog_->seen.isEmpty(), qPrintable(watchdog_->seen.join(u'\n')));
    watchdog_.reset();
}

std::unique_ptr<QtWindowPrinter> QtPlatformTest::printerWithoutPrinters() {
    auto printer = std::make_unique<QtWindowPrinter>(*window_, messages_, files_);
    // The list of printer names is replaced by an empty one, so printWindow takes the no-printer
    // path on any machine.
    printer->printerNames = [] { return QStringList(); };
    return printer;
}

void QtPlatformTest::withoutAPrinterThePageIsSavedAsPdf() {
    const QString pdf = dir_->filePath(QStringLiteral("页面.pdf"));
    // Answering yes accepts the offer to save a PDF, and savePaths is the path the chooser hands
    // back. The test then checks the question, the accept label, the filter, the PDF header and a
    // size above 1000 bytes.
    messages_.answers = {true};
    files_.savePaths = {pdf};
    const PrintOutcome outcome = printerWithoutPrinters()->printWindow();
    QCOMPARE(messages_.questions, QStringList{u"没有可用的打印机。\n可以把本页保存为 PDF 文件。"_qs});
    QCOMPARE(messages_.accepts, QStringList{texts::printing::kSavePdf});
    QCOMPARE(files_.filters, QStringList{u"PDF 文件 (*.pdf)"_qs});
    QCOMPARE(int(outcome.kind), int(PrintOutcome::Kind::SavedAsPdf));
    QCOMPARE(outcome.where, pdf);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    QVERIFY(file.size() > 1000);  // the page's image is in it
}

// Two runs. A refusal yields NoPrinter and a notice, with no save dialog. A yes followed by an
// empty savePaths acts as a cancelled chooser: one save request is recorded, the outcome is
// Cancelled, and the folder stays empty.
void QtPlatformTest::withoutAPrinterCancelSaysSoAndSavesNothing() {
    messages_.answers = {false};
    const PrintOutcome declined = printerWithoutPrinters()->printWindow();
    QCOMPARE(int(declined.kind), int(PrintOutcome::Kind::NoPrinter));
    QCOMPARE(messages_.shown, QStringList{texts::printing::kNoPrinter});
    QVERIFY(files_.saved.isEmpty());

    messages_.answers = {true};  // yes, but the file dialog is cancelled
    const PrintOutcome cancelled = printerWithoutPrinters()->printWindow();
    QCOMPARE(int(cancelled.kind), int(PrintOutcome::Kind::Cancelled));
    QCOMPARE(files_.saved.size(), 1);
    QVERIFY(QDir(dir_->path()).isEmpty());
}

void QtPlatformTest::aPdfThatCannotBeWrittenIsSaid() {
    // The file is aimed into a folder that does not exist, so writing fails and the outcome
    // reports PdfFailed with that path.
    const QString pdf = dir_->filePath(QStringLiteral("no folder/页面.pdf"));
    messages_.answers = {true};
    files_.savePaths = {pdf};
    const PrintOutcome outcome = printerWithoutPrinters()->printWindow();
    QCOMPARE(int(outcome.kind), int(PrintOutcome::Kind::PdfFailed));
    QCOMPARE(outcome.where, pdf);
}

void QtPlatformTest::aPageWithoutABrowserShowsItsAddressToCopy() {
    QtWebPageOpener web;
    QStringList asked;
    // Opening any address records it and reports failure, as when no browser is available.
    web.openUrl = [&asked](const QUrl& url) {
        asked.append(url.toString());
        return false;
    };
    // The clipboard is cleared first, so a leftover address cannot make the final check pass.
    QApplication::clipboard()->clear();
    QString text, address;
    bool selectable = false;
    QTimer answer;
    // Every 10 ms the timer looks for an active modal message box. Once it finds one, it records
    // the box's texts and whether the text is selectable, then clicks the copy-address button, or
    // rejects the box when there is no such button.
    connect(&answer, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        answer.stop();
        text = box->text();
        address = box->informativeText();
        selectable = box->textInteractionFlags().testFlag(Qt::TextSelectableByMouse);
        for (QAbstractButton* button : box->buttons())
            if (button->text() == texts::web::kCopyAddress) return button->click();
        box->reject();
    });
    answer.start(10);
    // The watchdog is dropped while the timer answers this box, so it is not reported as
    // unexpected, and a new one is made afterwards.
    watchdog_.reset();  // this box is answered here
    web.open(web::kCommunity);
    watchdog_ = std::make_unique<test::ModalWatchdog>();
    QCOMPARE(asked, QStringList{web::kCommunity});
    QCOMPARE(text, texts::web::kNoBrowser);
    QCOMPARE(address, web::kCommunity);
    QVERIFY(selectable);
    QCOMPARE(QApplication::clipboard()->text(), web::kCommunity);
}

void QtPlatformTest::aFileIsReadOnAWorker() {
    QString text;
    // Twenty thousand lines with Chinese names are written in GBK. readText must detect GBK and
    // give back exactly the same text, and a file that does not exist must report Missing.
    for (int i = 0; i < 20000; ++i) text += QStringLiteral("测点%1,4395879.562,40400348.322,23.441\r\n").arg(i);
    const QString path = dir_->filePath(QStringLiteral("点.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringEncoder("GBK").encode(text));
    file.close();

    QtFileChooser chooser;
    const TextFileContent read = chooser.readText(path);
    QVERIFY(read.ok());
    QCOMPARE(int(read.encoding), int(TextEncoding::Gbk));
    QCOMPARE(read.text, text);
    QCOMPARE(int(chooser.readText(dir_->filePath(QStringLiteral("gone.csv"))).problem), int(FileProblem::Missing));
}

void QtPlatformTest::aLongTextGoesIntoTheBoxByPieces() {
    QString text;
    for (int i = 0; i < 60000; ++i) text += QStringLiteral("P%1,4395879.562,40400348.322,23.441\r\n").arg(i);
    // The text is longer than kLongTextCharacters. The box must show it with CRLF turned into LF,
    // the cursor at the start, and no undo history while undo stays enabled.
    QVERIFY(text.size() > kLongTextCharacters);
    const QString shown = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QPlainTextEdit box;
    box.setPlainText(QStringLiteral("old"));
    box.show();
    setLongTextIfChanged(&box, text);
    QCOMPARE(box.toPlainText(), shown);
    QCOMPARE(box.textCursor().position(), 0);
    QVERIFY(!box.document()->isUndoAvailable());
    QVERIFY(box.document()->isUndoRedoEnabled());  // typing can be undone again

    const int revision = box.document()->revision();
    // The same text again must leave the document's revision unchanged. After one keystroke,
    // setting the text puts it back whole, and a short text has its line endings converted too.
    setLongTextIfChanged(&box, text);  // the same text: nothing happens
    QCOMPARE(box.document()->revision(), revision);
    QTest::keyClick(&box, Qt::Key_X);  // an edit: the text goes in again
    setLongTextIfChanged(&box, text);
    QCOMPARE(box.toPlainText(), shown);
    setLongTextIfChanged(&box, QStringLiteral("short\r\ntext"));
    QCOMPARE(box.toPlainText(), u"short\ntext");
}

void QtPlatformTest::aSessionWithNoWayToABusSaysSoAtStart() {
    const QByteArray names[] = {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "PATH"};
    // The three variables are saved and put back by the scope guard, which also runs when a failed
    // check leaves the test early.
    std::map<QByteArray, std::optional<QByteArray>> kept;
    for (const QByteArray& name : names)
        kept[name] = qEnvironmentVariableIsSet(name.constData()) ? std::optional(qgetenv(name.constData())) : std::nullopt;
    const auto restore = qScopeGuard([&kept] {
        for (const auto& [name, value] : kept)
            value ? qputenv(name.constData(), *value) : qunsetenv(name.constData());
    });

    // PATH points at an empty bin folder and XDG_RUNTIME_DIR at an empty run folder, so neither a
    // launcher nor a bus socket can be found unless the test creates one.
    const QString runtime = dir_->filePath(QStringLiteral("run")), tools = dir_->filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(runtime) && QDir().mkpath(tools));
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    qputenv("PATH", tools.toLocal8Bit());

    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus");  // a bus is named
    QVERIFY(!SkipImpossibleBusLaunch());
    QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), "unix:path=/run/user/1000/bus");

    qunsetenv("DBUS_SESSION_BUS_ADDRESS");  // none named, and none to be had
    // With no address, no launcher and no socket, the function returns true and sets the address
    // to "disabled:".
    QVERIFY(SkipImpossibleBusLaunch());
    QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");

    // An executable named dbus-launch on PATH is enough for the function to return false and leave
    // the variable unset.
    QFile launcher(tools + QStringLiteral("/dbus-launch"));  // one can be started
    QVERIFY(launcher.open(QIODevice::WriteOnly));
    launcher.write("#!/bin/sh\n");
    launcher.close();
    launcher.setPermissions(launcher.permissions() | QFileDevice::ExeOwner);
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    QVERIFY(!SkipImpossibleBusLaunch());
    QVERIFY(!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"));

    // With the launcher gone, only a file at run/bus remains, and that alone also makes the
    // function return false and leave the variable unset.
    QVERIFY(launcher.remove());  // the user's own bus
    QFile bus(runtime + QStringLiteral("/bus"));
    QVERIFY(bus.open(QIODevice::WriteOnly));
    bus.close();
    QVERIFY(!SkipImpossibleBusLaunch());
    QVERIFY(!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"));
}

}  // namespace cesuan

// Creates the application object and runs every private slot. The moc file is included because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(cesuan::QtPlatformTest)
#include "qt_platform_test.moc"
