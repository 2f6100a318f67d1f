#pragma once

#include <string>
#include <vector>

#include "debug/benchmark/IBenchmarkProcessor.h"
#include "engine/platform/web/WebForm.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"

namespace zemlin {

class IBenchmarkMetric;

/// Runs the routines of a `GoogleSheetsProcessor`, which is no component.
class GoogleSheetsProcessorUpdater : public Component {};

/// One request parameter. Keys may repeat.
struct ParameterContainer {
    ParameterContainer(std::string key, std::string value) : Key(std::move(key)), Value(std::move(value)) {}

    std::string Key;
    std::string Value;
};

/// Posts a benchmark's results as one row of a spreadsheet, through the web app of the sheet's script: the device, the
/// build, the theme, the length, and each metric's figures, each series followed by a formula that charts it. Made
/// when a benchmark starts, it first checks that the web app answers; a benchmark that ends before it has answered is
/// not posted.
class GoogleSheetsProcessor : public IBenchmarkProcessor {
public:
    static constexpr char ValueParameterKey[] = "val";
    static constexpr char SpreadsheetIdParameterKey[] = "ssid";
    static constexpr char WorksheetNameParameterKey[] = "sheet";
    static constexpr char TemplateParameterKey[] = "template";
    static constexpr char ActionParameterKey[] = "action";
    static constexpr char GroupByParameterKey[] = "groupby";
    static constexpr char UploadSuccessResponse[] = "Upload Successful";
    static constexpr char ActionConnectTestParameter[] = "ConnectionTest";
    static constexpr char ConnectionTestSuccessResponse[] = "Connection Established";

    using Parameters = std::vector<ParameterContainer>;

    /// Raised when a post has been answered, or has failed.
    static inline constinit Event<> OnUploadCompleted;

    /// The worksheet is named after the build and the postfix; one whose postfix speaks of memory is made from the
    /// memory template.
    GoogleSheetsProcessor(const std::string& worksheetNamePostfix, std::string overrideSheetId,
                          std::string overrideScriptUrl);
    ~GoogleSheetsProcessor() override;

    char SeparatorCharacter() const override { return ';'; }
    void Process(IBenchmark& benchmark) override;

    /// Every metric's cells, in order, each with its charts.
    static std::vector<std::string> Serialize(const std::vector<Shared<IBenchmarkMetric>>& metrics);
    static std::vector<std::string> SerializeMetric(const IBenchmarkMetric& metric);
    /// The values go into the query as they are, unescaped: the web app reads them so.
    static std::string ConstructGetUriWithParameters(const std::string& url, const Parameters& parameters);
    static WebForm ConstructPostParametersForm(const Parameters& parameters);

    const std::string& WorksheetName() const { return _worksheetName; }
    const std::string& TemplateName() const { return _template; }
    bool ConnectionSuccessful() const { return _connectionSuccessful; }

private:
    Routine TestConnection();
    Routine Upload(Parameters parameters);
    Parameters RowOf(IBenchmark& benchmark) const;
    void DropUpdater();

    std::string _spreadsheetId;
    std::string _googleScriptUrl;
    std::string _worksheetName;
    std::string _template;
    Ref<GoogleSheetsProcessorUpdater> _processorUpdater;
    bool _connectionSuccessful = false;
};

}  // namespace zemlin
