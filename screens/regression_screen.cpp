/*
 * Keeps the typed data table and the choices of the linear regression window, and turns them into
 * a result text and a picture. compute() reads the table, PairsOfColumns takes the numeric x/y
 * pairs, FitPolynomial fits them, and showFit then drawPicture format the fit; on any failure
 * drawPicture shows the data points alone. xs, ys, skippedRows, fit and fitted are state that
 * compute() fills and that showFit and drawPicture read, so those two only make sense after
 * compute(). load() and importData() clear the result and picture, so nothing stale outlives a
 * change of data.
 */
#include "screens/regression_screen.h"

#include "screens/file_actions.h"
#include "screens/message_box.h"
#include "screens/picture_texts.h"
#include "screens/platform_texts.h"
#include "screens/regression_texts.h"
#include "screens/statistics_screen.h"
#include "screens/statistics_texts.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace cesuan {

namespace t = texts::regression;

namespace {

// Points the picture draws, and the steps of its curve.
constexpr std::size_t kPicturePoints = 5000;
// The curve is sampled at kCurveSteps + 1 evenly spaced x values, both ends included; only the
// first kPicturePoints pairs become marks.
constexpr int kCurveSteps = 200;

}  // namespace

RegressionScreen::RegressionScreen(MessageBoxService& messages, FileChooser& files, ScreenNavigator& screens)
    : messages_(messages), files_(files), screens_(screens) {
    // Calling load() here means the window opens on the sample table with the settings that match
    // it.
    load();
}

void RegressionScreen::load() {
    // The sample rows are separated by '*' and begin with one name column, which is why the
    // separator and leading-column settings below are set alongside it.
    data = t::kStartData;
    leadingColumnsIndex = 1;
    separatorIndex = 0;
    dataSeparator = u'*';
    xColumnIndex = 0;
    yColumnIndex = 1;
    degreeIndex = 0;
    xText = t::kStartX;
    resultText.clear();
    statusLine.clear();
    picture = Picture{};
    fitted = false;
}

void RegressionScreen::chooseSeparator(int index) {
    namespace s = texts::statistics;
    // Indices outside the separator list are ignored. An entry equal to "tab" in any letter case
    // becomes the tab character; any other entry gives its first character. A blank separator only
    // raises a warning, and the choice stands whichever button is pressed.
    if (index < 0 || index >= s::kSeparators.size()) return;
    separatorIndex = index;
    const QString entry = s::kSeparators[index];
    dataSeparator = entry.compare(QStringLiteral("tab"), Qt::CaseInsensitive) == 0 ? QChar(u'\t') : entry[0];
    if (dataSeparator == u' ') messages_.showCancelTryContinue(s::kBlankSeparatorWarning, s::kBlankSeparatorTitle);
}

// Out-of-range indices are pulled to the nearest value from 0 to 3 rather than being ignored.
void RegressionScreen::chooseLeadingColumns(int index) { leadingColumnsIndex = std::clamp(index, 0, 3); }

void RegressionScreen::PairsOfColumns(const DataTable& table, int xColumn, int yColumn, std::vector<long double>& x,
                                      std::vector<long double>& y, int& skipped) {
    x.clear();
    y.clear();
    skipped = 0;
    // Columns outside 1 to 5 leave both lists empty and the skipped count at 0.
    if (xColumn < 1 || xColumn > 5 || yColumn < 1 || yColumn > 5) return;
    for (const DataRecord& record : table.records) {
        // Column k is read from field k + 1 of each record.
        const QString& xCell = record.field[std::size_t(xColumn + 1)];
        const QString& yCell = record.field[std::size_t(yColumn + 1)];
        long double xv = 0, yv = 0;
        const bool hasX = !IsBlankCell(xCell) && ReadExtendedNumber(xCell, xv);
        const bool hasY = !IsBlankCell(yCell) && ReadExtendedNumber(yCell, yv);
        if (hasX && hasY) {
            x.push_back(xv);
            y.push_back(yv);
        } else if (hasX || hasY) {
            ++skipped;
        }
    }
}

void RegressionScreen::compute() {
    // Results are cleared before any check, so an early return leaves no earlier fit on screen.
    fitted = false;
    picture = Picture{};
    resultText.clear();
    // degreeIndex is pulled into 0 to 2, the three entries of the degree list.
    degreeIndex = std::clamp(degreeIndex, 0, 2);
    if (xColumnIndex == yColumnIndex) {
        messages_.show(t::kSameColumns);
        return;
    }
    // The table stays as typed; only a blank separator, which the reading replaces by "*",
    // leaves the rewritten table behind, so that the box and the separator list agree.
    const auto separatorBefore = dataSeparator;
    const QString aligned =
        ReadStatisticsTable(messages_, journal_, data, dataSeparator, separatorIndex, leadingColumnsIndex, table);
    if (dataSeparator != separatorBefore) data = aligned;
    ResetJournal(journal_);
    PairsOfColumns(table, xColumn(), yColumn(), xs, ys, skippedRows);

    const RegressionProblem problem = FitPolynomial(xs, ys, degree(), fit);
    switch (problem) {
    case RegressionProblem::None: break;
    case RegressionProblem::BadDegree:
    case RegressionProblem::NotFinite: messages_.showError(t::kOutOfRange); break;
    case RegressionProblem::TooFewPoints: messages_.showError(t::msgTooFewPairs(int(xs.size()), degree())); break;
    case RegressionProblem::TooFewXValues: {
        std::vector<long double> distinct = xs;
        std::sort(distinct.begin(), distinct.end());
        // The message reports how many distinct x values there are: sorting, then std::unique,
        // counts them. For example, xs 1, 1, 2 gives 2.
        const auto count = std::unique(distinct.begin(), distinct.end()) - distinct.begin();
        messages_.showError(t::msgTooFewXValues(int(count), degree()));
        break;
    }
    }
    // Only a fit with no problem is shown; every other case pictures the data alone after its
    // message.
    fitted = problem == RegressionProblem::None;
    if (!fitted) {
        drawPicture(nullptr, 0);  // the data alone
        return;
    }
    showFit();
}

void RegressionScreen::showFit() {
    QStringList lines{t::heading(degree()), t::pairsLine(xColumn(), yColumn(), fit.n)};
    if (skippedRows > 0) lines.append(t::skippedRows(skippedRows));
    lines << QString() << t::coefficientsHeading();
    // One row for each coefficient from b0 up to the degree: the estimate formatted against its
    // standard error, then the error to two significant figures.
    for (int k = 0; k <= degree(); ++k) {
        const double b = fit.coefficients[std::size_t(k)], se = fit.stdErrors[std::size_t(k)];
        lines << t::coefficientLine(k, FormatWithUncertainty(b, se), FormatSignificant(se, 2));
    }
    lines << QString() << t::correlationLine(FormatWithUncertainty(fit.r, 0))
          << t::determinationLine(FormatWithUncertainty(fit.r2, 0))
          << t::residualLine(FormatSignificant(fit.residualSd, 3));

    // The prediction at a typed x.
    const QString typed = NormaliseDataText(xText).trimmed();
    long double at = 0;
    bool predicted = false;
    RegressionPrediction prediction;
    // An empty prediction box means no prediction and no message. A text that does not read as a
    // finite number, or a prediction whose value or half-width is not finite, shows msgBadX with
    // the text as typed.
    if (!typed.isEmpty()) {
        if (ReadExtendedNumber(typed, at) && std::isfinite(double(at))) {
            prediction = PredictAt(fit, double(at));
            predicted = std::isfinite(prediction.y) && std::isfinite(prediction.halfWidth);
        }
        if (predicted) {
            const double half = prediction.halfWidth;
            lines << QString()
                  << t::predictionLine(typed, FormatWithUncertainty(prediction.y, half), FormatSignificant(half, 2),
                                       FormatWithUncertainty(prediction.y - half, half),
                                       FormatWithUncertainty(prediction.y + half, half));
        } else {
            messages_.show(t::msgBadX(xText));
        }
    }
    lines << QString() << t::kDigitsNote;
    // Lines are joined with CRLF and end with one, the same line ending the data table uses.
    resultText = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    // at stays 0 when nothing was predicted; drawPicture ignores it when it gets no prediction.
    drawPicture(predicted ? &prediction : nullptr, double(at));
}

void RegressionScreen::drawPicture(const RegressionPrediction* prediction, double predictedAt) {
    // The picture is rebuilt from nothing on each call, so marks and lines never pile up across
    // computes.
    picture = Picture{};
    picture.kind = PictureKind::Chart;
    picture.title = t::pictureTitle(degree());
    picture.hAxis = t::xAxis(xColumn());
    picture.vAxis = t::yAxis(yColumn());
    const std::size_t drawn = std::min(xs.size(), kPicturePoints);
    for (std::size_t i = 0; i < drawn; ++i)
        picture.marks.push_back({QPointF(double(xs[i]), double(ys[i])), QString(), PictureInk::Point, MarkShape::Dot});
    // When there are more pairs than are drawn, a note states how many were drawn.
    if (xs.size() > drawn) picture.notes.append(texts::picture::morePointsThanDrawn(int(drawn)));
    if (!fitted || xs.empty()) return;

    double low = double(*std::min_element(xs.begin(), xs.end()));
    double high = double(*std::max_element(xs.begin(), xs.end()));
    // The span is widened to take in a predicted x outside the data, so the interval sits on the
    // drawn curve. Example: data x from 1 to 7 with a prediction at 8 gives samples from 1 to 8 in
    // steps of 0.035.
    if (prediction != nullptr) {
        low = std::min(low, predictedAt);
        high = std::max(high, predictedAt);
    }
    PictureLine curve;
    curve.ink = PictureInk::Fit;
    curve.width = 2;
    for (int i = 0; i <= kCurveSteps; ++i) {
        const double x = low + (high - low) * i / kCurveSteps;
        const double y = FittedValue(fit, x);
        // Samples whose fitted value is not finite are left out rather than drawn.
        if (std::isfinite(y)) curve.points.emplace_back(x, y);
    }
    picture.lines.push_back(std::move(curve));
    QString equation = QStringLiteral("y = ") + FormatWithUncertainty(fit.coefficients[0], fit.stdErrors[0]);
    for (int k = 1; k <= degree(); ++k) {
        const double b = fit.coefficients[std::size_t(k)];
        const QString shown = FormatWithUncertainty(b, fit.stdErrors[std::size_t(k)]);
        // A coefficient shown with a leading '-' is written as " − " and its digits, otherwise " +
        // " goes before it, so b1 shown as -0.5 gives " − 0.5·x". k = 1 gets ·x, k = 2 gets ·x²,
        // and any higher k gets ·x³.
        equation += (shown.startsWith(u'-') ? QStringLiteral(" − ") + shown.mid(1) : QStringLiteral(" + ") + shown) +
                    (k == 1 ? QStringLiteral("·x") : k == 2 ? QStringLiteral("·x²") : QStringLiteral("·x³"));
    }
    picture.notes << equation << QStringLiteral("r² = ") + FormatWithUncertainty(fit.r2, 0);
    if (prediction != nullptr) {
        PictureLine interval;
        interval.ink = PictureInk::Warning;
        interval.width = 2;
        // The interval is drawn as a vertical segment at the predicted x, from y − half-width to y
        // + half-width, with a labelled square mark at y.
        interval.points = {QPointF(predictedAt, prediction->y - prediction->halfWidth),
                           QPointF(predictedAt, prediction->y + prediction->halfWidth)};
        picture.lines.push_back(std::move(interval));
        picture.marks.push_back(
            {QPointF(predictedAt, prediction->y), t::kPredictionMark, PictureInk::Warning, MarkShape::Square});
    }
}

void RegressionScreen::importData() {
    std::optional<OpenedTextFile> file =
        OpenTextFile(files_, messages_, texts::files::kOpenDataTitle, texts::files::kOpenFilter);
    // A cancelled or failed open leaves the data and the results untouched.
    if (!file) return;
    statusLine = OpenedNote(*file);
    // A .csv file, with the suffix in any letter case, is converted to table form and its
    // separator is taken over, a tab being looked up as the list's "Tab" entry. Any other file
    // goes in as read, keeping the current separator.
    if (QFileInfo(file->path).suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0) {
        QChar separator;
        data = StatisticsScreen::dataOfCsv(file->text, separator);
        separatorIndex = int(texts::statistics::kSeparators.indexOf(separator == u'\t' ? QStringLiteral("Tab")
                                                                                      : QString(separator)));
        dataSeparator = separator;
    } else {
        data = std::move(file->text);
    }
    // The old result no longer matches the new data, so it is cleared.
    resultText.clear();
    picture = Picture{};
    fitted = false;
}

void RegressionScreen::showHelp() { screens_.showHelp(ScreenId::Regression); }

void RegressionScreen::showCalculator() { screens_.show(ScreenId::Main); }

}  // namespace cesuan
