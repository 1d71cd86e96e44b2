/*
 * Implements the platform services that the screens use through their interfaces: message boxes,
 * the web page opener, file dialogs with threaded text reading, random numbers and window
 * printing. It also holds the start-up helpers, which must run before the application object
 * exists: the D-Bus environment check, the fontconfig thread and the Chinese Qt texts.
 * ScreenRegistry builds each screen window on first show and keeps it in a map keyed by ScreenId.
 * It hands every window the services and the one CalcSettings they share, passing itself as the
 * navigator. keepSession has to be called before the first show for new windows to reach the
 * session keeper.
 */
#include "views/qt_platform.h"

#include "views/angle_screen_view.h"
#include "views/area_view.h"
#include "views/attitude_view.h"
#include "views/base_calculator_view.h"
#include "views/bearing_view.h"
#include "views/coordinate_view.h"
#include "views/forward_view.h"
#include "views/equations_view.h"
#include "views/calculus_view.h"
#include "views/errors_view.h"
#include "views/help_view.h"
#include "views/main_window_view.h"
#include "views/matrix_view.h"
#include "views/module_menu_view.h"
#include "views/number_split_view.h"
#include "views/regression_view.h"
#include "views/session_keeper.h"
#include "views/statistics_view.h"
#include "views/transform_view.h"
#include "views/variable_editor_view.h"

#include "screens/help_texts.h"
#include "screens/platform_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QLibraryInfo>
#include <QLocale>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QShortcut>
#include <QTranslator>
#include <QUrl>
#include <QStandardPaths>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>

#include <fontconfig/fontconfig.h>

namespace cesuan {

// Each check that finds a way to reach a bus returns false and leaves the environment alone. Only
// when all three fail is the variable set, and the result is then qputenv's success.
bool SkipImpossibleBusLaunch() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return false;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"))) return false;
    if (!QStandardPaths::findExecutable(QStringLiteral("dbus-launch")).isEmpty()) return false;
    return qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

// FcInit starts as soon as the object is built. If wait is never called, std::jthread still joins
// when it is destroyed.
FontConfigurationReader::FontConfigurationReader() : thread_([] { FcInit(); }) {}

// After a join, joinable is false, so a second call does nothing.
void FontConfigurationReader::wait() {
    if (thread_.joinable()) thread_.join();
}

// The translator is parented to the application, which then owns it. Qt looks for files built from
// "qtbase", "_" and the locale's UI languages, for example qtbase_zh_CN. On failure the translator
// is deleted at once, so nothing half-loaded stays attached.
bool InstallChineseQtTexts(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

void QtMessageBox::show(const QString& text) {
    QMessageBox::information(QApplication::activeWindow(), QApplication::applicationName(), text, QMessageBox::Ok);
}

void QtMessageBox::showError(const QString& text) {
    QMessageBox::warning(QApplication::activeWindow(), QApplication::applicationName(), text, QMessageBox::Ok);
}

// Cancel is the default button, so Enter picks it. Continue is a custom button added beside the
// two standard ones.
void QtMessageBox::showCancelTryContinue(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Cancel | QMessageBox::Retry,
                    QApplication::activeWindow());
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("取消"));
    box.button(QMessageBox::Retry)->setText(QStringLiteral("重试"));
    box.addButton(QStringLiteral("继续"), QMessageBox::AcceptRole);
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();  // whichever button closes it, the caller goes on the same way
}

// NoButton leaves only the two named buttons. Since reject is the escape button, Esc also counts
// as reject, and only accept yields true.
bool QtMessageBox::ask(const QString& text, const QString& accept, const QString& reject) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QPushButton* yes = box.addButton(accept, QMessageBox::AcceptRole);
    QPushButton* no = box.addButton(reject, QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

// openUrl is a public member holding this default, so another opener can be put in its place.
QtWebPageOpener::QtWebPageOpener() : openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {}

// The fallback box is shown only when openUrl reports failure. Copy is the default button, so
// Enter copies the address and Esc closes the box.
void QtWebPageOpener::open(const QString& address) {
    if (openUrl(QUrl(address))) return;
    namespace t = texts::web;
    QMessageBox box(QMessageBox::Information, QApplication::applicationName(), t::kNoBrowser, QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setInformativeText(address);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPushButton* copy = box.addButton(t::kCopyAddress, QMessageBox::ActionRole);
    box.setEscapeButton(box.addButton(t::kClose, QMessageBox::RejectRole));
    box.setDefaultButton(copy);
    box.exec();
    if (box.clickedButton() == copy) QGuiApplication::clipboard()->setText(address);
}

namespace {

// The folder a file dialog starts in.
QString startFolder(const QString& last) {
    return last.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : last;
}

}  // namespace

// A cancelled dialog returns an empty path and leaves folder_ as it was.
QString QtFileChooser::openPath(const QString& title, const QString& filter) {
    const QString path = QFileDialog::getOpenFileName(QApplication::activeWindow(), title, startFolder(folder_), filter);
    if (!path.isEmpty()) folder_ = QFileInfo(path).absolutePath();
    return path;
}

// The dialog starts at the folder plus the suggested name. With "result.pdf", the suffix "pdf" is
// turned into "plot.pdf" when the user types "plot". A rejected dialog returns empty and keeps
// folder_.
QString QtFileChooser::savePath(const QString& title, const QString& filter, const QString& suggestedName) {
    QFileDialog dialog(QApplication::activeWindow(), title, QDir(startFolder(folder_)).filePath(suggestedName), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QFileInfo(suggestedName).suffix());  // a name typed without one gets it
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    const QString path = dialog.selectedFiles().constFirst();
    folder_ = QFileInfo(path).absolutePath();
    return path;
}

TextFileContent QtFileChooser::readText(const QString& path) {
    // The worker reads (90 %), decodes and makes the line ends CR LF; this thread turns the
    // event loop meanwhile.
    std::atomic<bool> stop{false};
    std::atomic<int> percent{0};
    QFutureWatcher<TextFileContent> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    // The worker holds references to the locals stop and percent, so this function must not return
    // before the future ends. watcher.result() below waits for it.
    watcher.setFuture(QtConcurrent::run([path, &stop, &percent] {
        return ReadTextFileWithCrLf(path, [&stop, &percent](qint64 done, qint64 total) {
            // Multiplying in qint64 before dividing keeps the value exact: 450 of 1000 bytes gives
            // 40500 / 1000 = 40. The last 10 % is left for decoding, and an unknown or zero total
            // shows 0.
            percent = total > 0 ? int(done * 90 / total) : 0;
            // Returning false asks the reader to stop at its next progress step.
            return !stop.load();
        });
    }));
    // A read that has already finished, such as a small file, never shows a dialog.
    if (!watcher.isFinished()) {
        QProgressDialog progress(texts::files::reading(QFileInfo(path).fileName()), texts::files::kCancel, 0, 100,
                                 QApplication::activeWindow());
        progress.setWindowModality(Qt::ApplicationModal);
        // The dialog appears only if the read lasts longer than 300 ms. The setValue(0) below
        // starts that clock.
        progress.setMinimumDuration(300);
        progress.setAutoClose(false);
        progress.setAutoReset(false);
        // Cancel only raises the flag. The loop keeps running until the worker notices the flag
        // and finishes.
        QObject::connect(&progress, &QProgressDialog::canceled, &loop, [&stop] { stop = true; });
        QTimer tick;
        // Every 50 ms the timer copies percent into the dialog on this thread, so the worker never
        // touches a widget.
        QObject::connect(&tick, &QTimer::timeout, &progress, [&progress, &percent] { progress.setValue(percent); });
        tick.start(50);
        progress.setValue(0);
        // Checked again because the dialog may have processed events since the first check. If
        // finished had already been delivered, exec would wait for a quit that never comes.
        if (!watcher.isFinished()) loop.exec();
    }
    TextFileContent content = watcher.result();
    // After a cancel, even a read that completed is thrown away, and only the Cancelled problem is
    // returned.
    if (stop) {
        content = TextFileContent();
        content.problem = FileProblem::Cancelled;
    }
    return content;
}

float QtRandomSource::next() {
    constexpr int kBits = 24;  // a float's mantissa: k / 2^24 is exact and below 1
    // bounded returns 0 to 16777215. For example, 8388608 / 16777216 is exactly 0.5, and the
    // largest value is 0.99999994.
    return float(QRandomGenerator::global()->bounded(1 << kBits)) / float(1 << kBits);
}

// window_ is a QPointer, so it turns null if the window is destroyed before printing.
QtWindowPrinter::QtWindowPrinter(QWidget& window, MessageBoxService& messages, FileChooser& files)
    : printerNames([] { return QPrinterInfo::availablePrinterNames(); }),
      window_(&window),
      messages_(messages),
      files_(files) {}

// The viewport is the printable area in device pixels. An 800×600 image on a 4800×6800 page is
// drawn at 4800×3600, anchored at the top-left corner rather than centred.
bool QtWindowPrinter::paint(QPrinter& printer, const QPixmap& image) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRect page = painter.viewport();
    const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRect(page.topLeft(), size), image);
    return painter.end();
}

// The window is grabbed before any dialog opens, so the dialog is not part of the image. A wide
// image chooses landscape.
PrintOutcome QtWindowPrinter::printWindow() {
    using Kind = PrintOutcome::Kind;
    if (window_.isNull()) return {Kind::Cancelled, QString()};
    const QPixmap image = window_->grab();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(image.width() > image.height() ? QPageLayout::Landscape : QPageLayout::Portrait);

    if (!printerNames().isEmpty()) {
        QPrintDialog dialog(&printer, window_);
        if (dialog.exec() != QDialog::Accepted) return {Kind::Cancelled, QString()};
        // The dialog may print to a PDF file instead.
        const bool toFile = !printer.outputFileName().isEmpty();
        const QString where = toFile ? printer.outputFileName() : printer.printerName();
        // where names the PDF file or the printer, so the caller can report it either way.
        if (!paint(printer, image)) return {toFile ? Kind::PdfFailed : Kind::PrintFailed, where};
        return {toFile ? Kind::SavedAsPdf : Kind::Printed, where};
    }

    namespace t = texts::printing;
    // Declining the offer gives NoPrinter, while closing the file dialog gives Cancelled.
    if (!messages_.ask(t::kNoPrinter, t::kSavePdf, t::kCancel)) return {Kind::NoPrinter, QString()};
    const QString path = files_.savePath(texts::files::kSavePdfTitle, texts::files::kPdfFilter, texts::files::kPdfFileName);
    if (path.isEmpty()) return {Kind::Cancelled, QString()};
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    if (!paint(printer, image)) return {Kind::PdfFailed, path};
    return {Kind::SavedAsPdf, path};
}

ScreenRegistry::ScreenRegistry(MessageBoxService& messages, WebPageOpener& web, RandomSource& random, FileChooser& files)
    : messages_(messages), web_(web), random_(random), files_(files) {}

// ownFiles_ is declared before files_, so it is built first and files_ can bind to it. Swapping
// the two declarations would bind a reference to an empty pointer.
ScreenRegistry::ScreenRegistry(MessageBoxService& messages, WebPageOpener& web, RandomSource& random)
    : messages_(messages), web_(web), random_(random), ownFiles_(std::make_unique<QtFileChooser>()), files_(*ownFiles_) {}

// Defined here, where SessionKeeper is complete. Members are destroyed in reverse order, so
// session_ goes before windows_.
ScreenRegistry::~ScreenRegistry() = default;

// A second call replaces the earlier keeper.
void ScreenRegistry::keepSession(SessionStore& store) { session_ = std::make_unique<SessionKeeper>(*this, store); }

// Each screen gets only the services its view takes, with *this as its navigator. An id outside
// the switch returns nullptr, which show turns into false.
std::unique_ptr<QWidget> ScreenRegistry::create(ScreenId screen) {
    switch (screen) {
    case ScreenId::Main: return std::make_unique<MainWindowView>(settings_, messages_, web_, random_, *this);
    case ScreenId::Variables: return std::make_unique<VariableEditorView>(settings_, web_);
    case ScreenId::Angles: return std::make_unique<AngleScreenView>(messages_);
    case ScreenId::Statistics: return std::make_unique<StatisticsView>(messages_, files_, *this);
    case ScreenId::Coordinates: return std::make_unique<CoordinateView>(messages_, web_, *this, files_);
    case ScreenId::Bearing: return std::make_unique<BearingView>(messages_, *this, files_);
    case ScreenId::Attitude: return std::make_unique<AttitudeView>(messages_, *this, files_);
    case ScreenId::BaseCalculator: return std::make_unique<BaseCalculatorView>(messages_, web_, *this, files_);
    case ScreenId::NumberSplit: return std::make_unique<NumberSplitView>();
    case ScreenId::ModuleMenu: return std::make_unique<ModuleMenuView>(web_, *this);
    case ScreenId::Help: return std::make_unique<HelpView>(web_, *this);
    case ScreenId::Welcome: return std::make_unique<WelcomeView>();
    case ScreenId::ButtonTest: return std::make_unique<ButtonTestView>();
    case ScreenId::Transform: return std::make_unique<TransformView>(messages_, *this, files_);
    case ScreenId::Area: return std::make_unique<AreaView>(messages_, *this, files_);
    case ScreenId::Forward: return std::make_unique<ForwardView>(messages_, *this, files_);
    case ScreenId::Regression: return std::make_unique<RegressionView>(messages_, files_, *this);
    case ScreenId::Matrix: return std::make_unique<MatrixView>(settings_, messages_, *this);
    case ScreenId::Equations: return std::make_unique<EquationsView>(settings_, messages_, *this);
    case ScreenId::Errors: return std::make_unique<ErrorsView>(settings_, messages_, *this);
    case ScreenId::Derivative:
        return std::make_unique<CalculusView>(CalculusScreen::Kind::Derivative, settings_, messages_, files_, *this);
    case ScreenId::Integral:
        return std::make_unique<CalculusView>(CalculusScreen::Kind::Integral, settings_, messages_, files_, *this);
    }
    return nullptr;
}

// The shortcuts and the action are children of the window, and the connections use it as context,
// so both end when the window is destroyed.
void ScreenRegistry::addWindowKeys(QWidget& window, ScreenId screen) {
    auto* help = new QShortcut(QKeySequence::HelpContents, &window);
    QObject::connect(help, &QShortcut::activated, &window, [this, screen] { showHelp(screen); });
    if (screen == ScreenId::Main) return;  // Esc belongs to the calculator's own keys there

    auto* close = new QShortcut(QKeySequence::Cancel, &window);
    QObject::connect(close, &QShortcut::activated, &window, &QWidget::close);
    auto* calculator = new QAction(texts::help::kBackToCalculator, &window);
    calculator->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    QObject::connect(calculator, &QAction::triggered, &window, [this] { show(ScreenId::Main); });
    window.addAction(calculator);
    // Right-clicking an empty part of the window lists its actions, which here is the Ctrl+M item.
    window.setContextMenuPolicy(Qt::ActionsContextMenu);
}

// For example, on a work area of 1366×728 the limit is min(1280×680, 1350×680) = 1280×680. A
// 1400×700 window is cut to 1280×680, then raised to a minimum hint of 900×720, giving 1280×720.
void FitOpeningSize(QWidget& window) {
    QSize largest = kLargestOpeningSize;
    // The frame and title bar are not known before the window is shown; leave room for them.
    if (const QScreen* screen = window.screen())
        largest = largest.boundedTo(screen->availableGeometry().size() - QSize(16, 48));
    window.resize(window.size().boundedTo(largest).expandedTo(window.minimumSizeHint()));
}

bool ScreenRegistry::show(ScreenId screen) {
    // operator[] inserts an empty entry, which is erased below if create gives nothing.
    std::unique_ptr<QWidget>& window = windows_[screen];
    if (!window) {
        window = create(screen);
        if (window) {
            FitOpeningSize(*window);
            addWindowKeys(*window, screen);
        }
        // The keeper is told only after the default size and keys are set, so anything it applies
        // to the window comes after them.
        if (window && session_) session_->windowCreated(screen, *window);
    }
    if (!window) {
        windows_.erase(screen);
        return false;
    }
    // Only the minimised bit is cleared, so a maximised window stays maximised.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

bool ScreenRegistry::showHelp(ScreenId topic) {
    if (!show(ScreenId::Help)) return false;
    // The cast relies on create always building a HelpView for ScreenId::Help.
    static_cast<HelpView*>(window(ScreenId::Help))->showTopic(topic);
    return true;
}

QWidget* ScreenRegistry::window(ScreenId screen) const {
    // find, unlike operator[], keeps this const and inserts nothing.
    const auto found = windows_.find(screen);
    return found == windows_.end() ? nullptr : found->second.get();
}

}  // namespace cesuan
