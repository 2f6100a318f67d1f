#include "debug/benchmark/processors/GoogleSheetsProcessor.h"

#include "debug/automation/IAutomationStepExecutor.h"
#include "debug/benchmark/IBenchmark.h"
#include "debug/benchmark/IBenchmarkMetric.h"
#include "debug/benchmark/metrics/DeltaFrameTimeMetric.h"
#include "debug/benchmark/metrics/FPSMetric.h"
#include "debug/benchmark/metrics/FrameTimeAboveMetric.h"
#include "debug/benchmark/metrics/InstantiatedObjectsMetric.h"
#include "debug/benchmark/processors/ReportContext.h"
#include "engine/platform/SystemFacts.h"
#include "engine/platform/web/WebTransfer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Text.h"
#include "engine/runtime/time/WallClock.h"
#include "engine/scene/Scene.h"
#include "net/device/DeviceInfo.h"
#include "net/device/DeviceUtility.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

ENGINE_REGISTER(GoogleSheetsProcessorUpdater);

namespace {

constexpr float SECONDS_PER_MINUTE = 60;
constexpr char PERFORMANCE_TEMPLATE[] = "template";
constexpr char MEMORY_TEMPLATE[] = "template_memory";
constexpr char ROW_DATE_PATTERN[] = "yyyy'-'MM'-'dd' 'HH':'mm':'ss";

/// The series in the sheet's own list syntax: `SPLIT("1;2;3", ";")`.
std::string SplitFormula(const std::string& series) {
    return "SPLIT(\"" + series + "\", \";\")";
}

}  // namespace

GoogleSheetsProcessor::GoogleSheetsProcessor(const std::string& worksheetNamePostfix, std::string overrideSheetId,
                                             std::string overrideScriptUrl)
    : _spreadsheetId(std::move(overrideSheetId)),
      _googleScriptUrl(std::move(overrideScriptUrl)),
      _worksheetName(DeviceUtility::GetBundleVersion() + "_" + worksheetNamePostfix),
      _template(Text::Contains(worksheetNamePostfix, "memory") ? MEMORY_TEMPLATE : PERFORMANCE_TEMPLATE) {
    _processorUpdater = Scene::Create("GoogleSheetsProcessorUpdater").Add<GoogleSheetsProcessorUpdater>();
    _processorUpdater->StartRoutine(TestConnection());
}

GoogleSheetsProcessor::~GoogleSheetsProcessor() {
    DropUpdater();
}

void GoogleSheetsProcessor::DropUpdater() {
    if (_processorUpdater) {
        Destroy(&_processorUpdater->Owner());
    }
    _processorUpdater = nullptr;
}

Routine GoogleSheetsProcessor::TestConnection() {
    const Parameters parameters = {{SpreadsheetIdParameterKey, _spreadsheetId},
                                   {WorksheetNameParameterKey, _worksheetName},
                                   {TemplateParameterKey, _template},
                                   {ActionParameterKey, ActionConnectTestParameter}};
    const WebTransfer transfer({.url = ConstructGetUriWithParameters(_googleScriptUrl, parameters)});
    while (!transfer.IsDone()) {
        co_await NextFrame();
    }
    const WebReply& reply = transfer.Reply();
    if (reply.Arrived() && reply.Text() == ConnectionTestSuccessResponse) {
        _connectionSuccessful = true;
        co_return;
    }
    if (reply.Arrived()) {
        QuexDebug::LogError("Error connecting to Google Sheets: " + std::string(reply.Text()));
    }
    ShowReportSlideIn("CONNECTION_TEST_FAILED_ERROR_MESSAGE");
}

void GoogleSheetsProcessor::Process(IBenchmark& benchmark) {
    if (!_connectionSuccessful || !_processorUpdater) {
        DropUpdater();
        return;
    }
    // The row is read now: the benchmark empties its metrics as soon as this returns.
    _processorUpdater->StartRoutine(Upload(RowOf(benchmark)));
}

GoogleSheetsProcessor::Parameters GoogleSheetsProcessor::RowOf(IBenchmark& benchmark) const {
    const SystemFacts& device = SystemFacts::Current();
    const auto* executor = dynamic_cast<const IAutomationStepExecutor*>(&benchmark);
    const float minutes = executor ? executor->ElapsedDuration() / SECONDS_PER_MINUTE : 0;
    Parameters row = {{SpreadsheetIdParameterKey, _spreadsheetId},
                      {WorksheetNameParameterKey, _worksheetName},
                      {GroupByParameterKey, device.deviceModel}};
    const std::string fixedCells[] = {WallClock::Local().ToString(ROW_DATE_PATTERN),
                                      device.deviceModel,
                                      device.deviceName,
                                      ToText(DeviceInfo::Instance().performanceLevel()),
                                      DeviceUtility::GetBundleVersion(),
                                      CurrentThemeName(),
                                      device.operatingSystem,
                                      FormatNumber(minutes, "0.00")};
    for (const std::string& cell : fixedCells) {
        row.emplace_back(ValueParameterKey, cell);
    }
    for (std::string& cell : Serialize(benchmark.Metrics())) {
        row.emplace_back(ValueParameterKey, std::move(cell));
    }
    return row;
}

Routine GoogleSheetsProcessor::Upload(Parameters parameters) {
    const WebTransfer transfer(WebRequest::Post(_googleScriptUrl, ConstructPostParametersForm(parameters)));
    while (!transfer.IsDone()) {
        co_await NextFrame();
    }
    // The script's answer is not read, but a failing status means that no row was stored.
    ShowReportSlideIn(transfer.Reply().Succeeded() ? "UPLOAD_SUCCESS_MESSAGE" : "UPLOAD_FAILED_MESSAGE");
    OnUploadCompleted.Raise();
    DropUpdater();
}

std::vector<std::string> GoogleSheetsProcessor::Serialize(const std::vector<Shared<IBenchmarkMetric>>& metrics) {
    std::vector<std::string> cells;
    for (const Shared<IBenchmarkMetric>& metric : metrics) {
        for (std::string& cell : SerializeMetric(*metric)) {
            cells.push_back(std::move(cell));
        }
    }
    return cells;
}

std::vector<std::string> GoogleSheetsProcessor::SerializeMetric(const IBenchmarkMetric& metric) {
    std::vector<std::string> cells = metric.Serialize();
    const std::string series = cells.empty() ? "" : cells.front();
    if (dynamic_cast<const FrameTimeAboveMetric*>(&metric)) {
        // The sampling periods with at least one slow frame.
        cells.push_back("=COUNTIF(" + SplitFormula(series) + ", \"> 0\")");
    }
    const bool isLine = dynamic_cast<const FPSMetric*>(&metric) || dynamic_cast<const DeltaFrameTimeMetric*>(&metric);
    cells.push_back("=SPARKLINE(" + SplitFormula(series) + (isLine ? ")" : ", {\"charttype\",\"column\"})"));
    if (!dynamic_cast<const InstantiatedObjectsMetric*>(&metric) && !cells.empty()) {
        // The raw series goes last, after the figures that the sheet shows at a glance.
        std::rotate(cells.begin(), cells.begin() + 1, cells.end());
    }
    return cells;
}

std::string GoogleSheetsProcessor::ConstructGetUriWithParameters(const std::string& url, const Parameters& parameters) {
    if (parameters.empty()) {
        return url;
    }
    std::string uri = url + "?";
    for (std::size_t index = 0; index < parameters.size(); ++index) {
        uri += (index > 0 ? "&" : "") + parameters[index].Key + "=" + parameters[index].Value;
    }
    return uri;
}

WebForm GoogleSheetsProcessor::ConstructPostParametersForm(const Parameters& parameters) {
    WebForm form;
    for (const ParameterContainer& parameter : parameters) {
        form.Add(parameter.Key, parameter.Value);
    }
    return form;
}

}  // namespace zemlin
