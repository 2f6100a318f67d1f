#include "bake/Bakery.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include <fmt/core.h>

#include "bake/Extension.h"
#include "bake/core/Bundles.h"
#include "bake/core/CrossCheck.h"
#include "engine/assets/BakedFile.h"
#include "engine/platform/Files.h"
#include "engine/runtime/Errors.h"

namespace bake {

namespace {

constexpr std::string_view KIT_FOLDER = "kit/";
/// Stands for the source of the bundles' manifests.
constexpr std::string_view MANIFESTS = "(bundle manifests)";

/// The kit, notes, and whatever starts with an underscore are only there for sources to read.
bool IsSource(const std::string& path) {
    return !path.starts_with(KIT_FOLDER) && !path.starts_with('_') && path.find("/_") == std::string::npos &&
           !path.ends_with(".md");
}

std::string StateFileOf(const std::string& output) {
    return Paths::Full(output) + ".state";
}

/// { version, reports, bundles } of the last bake into a folder. Null if it left none.
Value ReadState(const std::string& output) {
    try {
        return BakedFile::Decode(Files::Read(StateFileOf(output)));
    } catch (const Error&) {
        return {};
    }
}

std::vector<std::string> FoldersOf(const BakeOptions& options) {
    std::vector<std::string> folders{options.content};
    folders.insert(folders.end(), options.library.begin(), options.library.end());
    return folders;
}

class Bakery {
public:
    explicit Bakery(const BakeOptions& options)
        : _options(options),
          _workshop{{FoldersOf(options), BakedFile::Decode(Files::Read(options.types))},
                    {options.cache, options.bakerVersion}},
          _previous(ReadState(options.output)) {}

    BakeResult Run() {
        FindSources();
        UpdateAll();
        const Value bundles = AddManifests();
        RemoveStaleFiles();
        WriteState(bundles);
        if (_baked > 0) {
            _workshop.cache.Trim();
        }
        return {Mistakes(), _baked, _recalled};
    }

private:
    struct Source {
        std::string path;
        Report report;
        std::string mistake;
    };

    void FindSources() {
        const std::vector<std::string> own = FilesBelow(_options.content);
        for (const std::string& path : _workshop.inputs.List("")) {
            const auto covers = [&](const std::string& choice) {
                return Paths::IsInside("/" + ResourceOf(path), "/" + choice);
            };
            if (IsSource(path) &&
                (std::ranges::binary_search(own, path) || std::ranges::any_of(_options.with, covers))) {
                _sources.push_back({path});
            }
        }
    }

    void UpdateAll() {
        std::atomic<std::size_t> next = 0;
        std::vector<std::jthread> workers;
        for (int worker = 0; worker < _options.threads; ++worker) {
            workers.emplace_back([&] {
                for (std::size_t index = next++; index < _sources.size(); index = next++) {
                    Update(_sources[index]);
                }
            });
        }
    }

    void Update(Source& source) {
        TrackedJob job(_workshop);
        try {
            if (!TakeFromLastBake(source) && !TakeFromCache(source)) {
                RunJob(source, job);
            }
        } catch (const std::exception& error) {
            source.mistake = job.Place() + error.what();
        }
    }

    bool TakeFromLastBake(Source& source) {
        const Value& tree = _previous["reports"][source.path];
        if (tree.IsNull() || _previous["version"] != _options.bakerVersion) {
            return false;
        }
        const Report report = Report::FromTree(tree);
        const auto isThere = [&](const auto& resource) { return Files::Exists(FileOf(resource.first)); };
        if (!_workshop.inputs.AreUnchanged(report.facts.AsMap()) ||
            !std::ranges::all_of(report.resources.AsMap(), isThere)) {
            return false;
        }
        source.report = report;
        return true;
    }

    bool TakeFromCache(Source& source) {
        const std::optional<Report> report = _workshop.cache.Find(source.path, _workshop.inputs);
        if (!report) {
            return false;
        }
        for (const auto& [path, resource] : report->resources.AsMap()) {
            const std::optional<Bytes> file = _workshop.cache.FindFile(resource["hash"].AsText());
            if (!file) {
                return false;
            }
            Write(path, *file);
        }
        source.report = *report;
        ++_recalled;
        return true;
    }

    void RunJob(Source& source, TrackedJob& job) {
        const auto* kind = FindExtension<SourceKind>(Paths::Extension(source.path));
        if (!kind) {
            throw NotSupportedError(
                "The baker knows no such kind of file. If only others read it, start its name with _.");
        }
        ++_baked;
        kind->bake(job, source.path);
        source.report = WriteResults(job);
        for (const auto& [hash, file] : job.FilesMade()) {
            _workshop.cache.KeepFile(hash, file);
        }
        _workshop.cache.Keep(source.path, job.Result());
    }

    Report WriteResults(const TrackedJob& job) {
        for (const auto& [path, resource] : job.Result().resources.AsMap()) {
            Write(path, job.FilesMade().at(resource["hash"].AsText()));
        }
        return job.Result();
    }

    void Write(const std::string& resource, ByteView file) {
        // If this bake is cut short, the next must not believe the state of the last.
        std::call_once(_stateDropped, [&] { Files::Delete(StateFileOf(_options.output)); });
        WriteIfDifferent(FileOf(resource), file);
    }

    std::string FileOf(std::string_view resource) const { return ResourceFile(_options.output, resource); }

    ValueMap AllResources() const {
        ValueMap resources;
        for (const Source& source : _sources) {
            for (const auto& [path, resource] : source.report.resources.AsMap()) {
                resources.Set(path, resource);
            }
        }
        return resources;
    }

    /// Answers the bundles' versions.
    Value AddManifests() {
        std::int64_t newest = 0;
        for (const std::string& path : _workshop.inputs.List("")) {
            newest = std::max(newest, Files::LastWriteTime(_workshop.inputs.Locate(path)));
        }
        const Value versions = VersionBundles(AllResources(), _previous["bundles"], newest);
        TrackedJob job(_workshop);
        EmitManifests(job, WithBundlesBeside(versions));
        _sources.push_back({std::string(MANIFESTS), WriteResults(job)});
        return versions;
    }

    /// A program that finds this bake's resources before those beside it carries both sets of bundles, and its
    /// manifest has to say so; a bundle of this bake wins over one of the same name beside it.
    Value WithBundlesBeside(const Value& versions) const {
        if (_options.beside.empty()) {
            return versions;
        }
        const Value beside = ReadState(_options.beside)["bundles"];
        ValueMap all = beside.IsMap() ? beside.AsMap() : ValueMap();
        for (const auto& [name, bundle] : versions.AsMap()) {
            all.Set(name, bundle);
        }
        return all;
    }

    void RemoveStaleFiles() const {
        const ValueMap resources = AllResources();
        for (const std::string& path : FilesBelow(_options.output)) {
            if (path.ends_with(BakedFile::EXTENSION) && !resources.Contains(ResourceOf(path))) {
                Files::Delete(Paths::Combine(_options.output, path));
            }
        }
    }

    /// Those that two sources make differently. The file may hold either's, so the next bake must write it again.
    std::set<std::string> ContestedResources() const {
        const ValueMap resources = AllResources();
        std::set<std::string> contested;
        for (const Source& source : _sources) {
            for (const auto& [path, resource] : source.report.resources.AsMap()) {
                if (resource["hash"] != resources[path]["hash"]) {
                    contested.insert(path);
                }
            }
        }
        return contested;
    }

    void WriteState(const Value& bundles) const {
        const std::set<std::string> contested = ContestedResources();
        const auto isContested = [&](const auto& resource) { return contested.contains(resource.first); };
        ValueMap reports;
        for (const Source& source : _sources) {
            if (source.mistake.empty() && std::ranges::none_of(source.report.resources.AsMap(), isContested)) {
                reports.Add(source.path, source.report.ToTree());
            }
        }
        const ValueMap state{{"version", _options.bakerVersion}, {"reports", reports}, {"bundles", bundles}};
        Files::CreateFolder(_options.output);
        WriteIfDifferent(StateFileOf(_options.output), BakedFile::Encode(state));
    }

    std::vector<std::string> Mistakes() const {
        std::vector<std::string> mistakes;
        const auto note = [&](const Source& source, const std::string& mistake) {
            mistakes.push_back(fmt::format("{}: {}", _workshop.inputs.Locate(source.path), mistake));
        };
        for (const Source& source : _sources) {
            if (!source.mistake.empty()) {
                note(source, source.mistake);
            }
        }
        if (!mistakes.empty()) {
            return mistakes;  // All that refers to a failed source would only add noise.
        }

        const CrossCheck check = GatherReports();
        for (const Source& source : _sources) {
            for (const std::string& mistake : check.MistakesOf(source.path, source.report)) {
                note(source, mistake);
            }
        }
        return mistakes;
    }

    CrossCheck GatherReports() const {
        CrossCheck check(_workshop.inputs);
        for (const Source& source : _sources) {
            check.Add(source.path, source.report, _options.output);
        }
        if (!_options.beside.empty()) {
            const Value other = ReadState(_options.beside);
            if (other.IsNull()) {
                throw FileNotFoundError(fmt::format("Nothing has been baked into '{}'.", _options.beside));
            }
            for (const auto& [path, tree] : other["reports"].AsMap()) {
                check.Add(path, Report::FromTree(tree), _options.beside);
            }
        }
        return check;
    }

    const BakeOptions& _options;
    Workshop _workshop;
    const Value _previous;
    std::vector<Source> _sources;
    std::once_flag _stateDropped;
    std::atomic<int> _baked = 0;
    std::atomic<int> _recalled = 0;
};

}  // namespace

BakeResult Bake(const BakeOptions& options) {
    return Bakery(options).Run();
}

}  // namespace bake
