/*
 * Runs the exchanges with the server, each in a blocking form and as a routine. A `Prepare` step
 * refuses bad states and collects what to send, the server is asked, and a `Process` step folds
 * the answer into `_metadata` and saves it. An update goes on to resolve conflicts and only then
 * replaces item files. The metadata peek reuses the commit's processing with nothing sent. Both
 * forms share the busy flags, which the `Prepare` steps only read: the caller or its routine sets
 * them and must clear them on failure too.
 */
#include "cloud/storage/CloudWorkingCopy.h"
#include "engine/runtime/ScopeExit.h"
#include "foundation/frames/CoroutineUtil.h"
#include "storage/files/FileSystem.h"

// The working copy's exchanges with the server: update, commit, the metadata peek and synchronize.

namespace zemlin {

namespace {

/// Where a routine's server operation leaves its answer.
template <class Result>
struct Answer {
    // Stays null until the server operation calls its handler; `ProcessUpdateResult` and
    // `ProcessCommitResult` both treat a null result as a failure.
    Shared<Result> result;
};

std::string FailureOf(const std::exception& error) {
    return error.what();
}

/// Tells the caller how an operation ended, and logs its failure as "Update failed: ..." for `operation` "Update".
void Report(const CloudWorkingCopy::CompleteHandler& completeHandler, const std::optional<std::string>& failure,
            std::string_view operation) {
    // The handler is called before the failure is logged, so whatever the handler logs itself
    // comes first.
    completeHandler(!failure, failure);
    if (failure) {
        CloudWorkingCopy::LogError(std::string(operation) + " failed: " + *failure);
    }
}

}  // namespace

// Update.

CloudWorkingCopy::UpdateContext CloudWorkingCopy::PrepareUpdate(const std::string& method,
                                                                CloudConflictResolver conflictResolver) const {
    // Only checks the flag. It is const and marks nothing as running, so the caller sets
    // `_isUpdating` afterwards.
    if (operationInProcess()) {
        throw CloudException(method + ": Cannot update while another update or commit operation is running.");
    }
    if (isAccountMismatch()) {
        throw CloudException(method + ": Working copy belongs to another account.");
    }
    if (isIncompatible()) {
        throw CloudException(method + ": Cannot update because working copy is incompatible with server data version.");
    }
    UpdateContext context{.method = method, .conflictResolver = std::move(conflictResolver)};
    for (const auto& [name, record] : _metadata.items) {
        // Only items that have a revision are sent. One that exists only on the device, or that a
        // peek has just discovered, has none and is left out.
        if (record.revision && !record.revision->empty()) {
            context.localItemsWithRevisionIds.push_back(GetLocalItem(name, record));
        }
    }
    return context;
}

// Sorts each item of the server's answer into one of five cases: too new, dropped by the server,
// to be saved, already ours, or in conflict. No item file is written here; the work for
// `ApplyUpdate` is left in `saveItems` and `conflicts`.
void CloudWorkingCopy::ProcessUpdateResult(UpdateContext& context) {
    const Shared<CloudServerResult>& result = context.result;
    if (!result || result->status != CloudSaveStatus::OK) {
        throw CloudException("Update request failed.");
    }
    const CloudItems serverItems = result->items.value_or(CloudItems());
    // Must come before the loop, which decides by `isModified`. A file edited since the last scan
    // would otherwise look untouched and be overwritten with the server's copy without a conflict.
    if (!serverItems.empty()) {
        ScanForLocalModifications();
    }
    bool incompatible = false;
    std::vector<std::string> listed;
    for (const Shared<ICloudItem>& theirs : serverItems) {
        const std::string& name = theirs->name();
        if (!Accepts(name)) {
            continue;  // No file of the folder is the server's to name.
        }
        // Noted ahead of the version check, so an item that is too new still counts as listed and
        // keeps its `takeFromServer` mark in the loop further down.
        listed.push_back(name);
        // The `at` on the next line throws for an untracked name, so a name that is new to this
        // device has to be added first.
        InternalAdd(name);
        const ItemMetadata record = _metadata.items.at(name);
        // An empty revision counts the same as none.
        const bool serverDropped = !theirs->revision() || theirs->revision()->empty();
        // Without an installation id of its own the device never matches, not even an item that
        // names no source.
        const bool sameInstallation = _installationId && theirs->sourceInstallationId() == _installationId;
        // Tested first, so that a copy this build cannot read is neither queued for saving nor
        // offered as a conflict. With `_dataVersion` 3 and a server copy of version 4, the record
        // becomes out of date with server version 4, the other items are still sorted, and the
        // update throws at the end.
        if (theirs->dataVersion() > _dataVersion) {
            SetRecord(name, record.WithIsOutOfDate(true).WithServerDataVersion(theirs->dataVersion()));
            incompatible = true;
        } else if (serverDropped) {
            // The server lost it: the local copy is new again, and goes up with the next commit.
            SetRecord(name, record.WithIsModified(true)
                                .WithIsOutOfDate(false)
                                .WithRevision(std::nullopt)
                                .WithTakeFromServer(false));
        } else if (!record.isModified || record.takeFromServer) {
            // The item stays marked out of date until its file is really replaced. The mark is
            // saved before any file is touched, so it survives a failed or aborted apply.
            SetRecord(name, record.WithIsOutOfDate(true));
            context.saveItems.push_back(theirs);
        } else if (sameInstallation && record.revision) {
            // This installation wrote the server's copy; only its answer went missing.
            SetRecord(name, record.WithRevision(theirs->revision()).WithIsOutOfDate(false));
        } else {
            // Both sides changed. The local item is built from the record as it was before the
            // out-of-date mark is set.
            context.conflicts.push_back(MakeShared<Conflict>(GetLocalItem(name, record), theirs));
            SetRecord(name, record.WithIsOutOfDate(true));
        }
    }
    bool changed = !serverItems.empty();
    for (const auto& [name, record] : _metadata.items) {
        // `listed` holds only accepted names. The record starts afresh, modified only if a file
        // exists, and keeps just its user data, so that a present file goes up with a later
        // commit.
        if (record.takeFromServer && std::ranges::find(listed, name) == listed.end()) {
            // The server has no copy to take: what the file holds is all there is.
            SetRecord(name, ItemMetadata::Blank(ItemFile(name)->exists()).WithUserData(record.userData));
            changed = true;
        }
    }
    const std::optional<std::string> serverTag = _server->tarvoTag();
    // The account is learnt once and not overwritten here; a differing account is what
    // `isAccountMismatch` refuses before a request is made.
    if (!_metadata.tarvoTag && serverTag) {
        _metadata.tarvoTag = serverTag;
        changed = true;
    }
    // Saved before the throw below, so the marks set in the loop are kept even when the update
    // fails as incompatible.
    if (changed) {
        SaveMetadata();
    }
    if (incompatible) {
        throw CloudException("Incompatible data version.");
    }
}

void CloudWorkingCopy::ResolveConflicts(UpdateContext& context) {
    // Without a resolver the conflicts stay unresolved: the blocking update then fails in
    // `ApplyUpdate`, while the routine waits until they are resolved or `Abort` is called.
    if (context.conflicts.empty() || !context.conflictResolver) {
        return;
    }
    try {
        context.conflictResolver(context.conflicts);
    } catch (const std::exception&) {
        // The resolver's own exception travels along as the cause.
        throw CloudException("Conflict resolver exception.", std::current_exception());
    }
}

void CloudWorkingCopy::ApplyUpdate(UpdateContext& context) {
    // All conflicts are checked before the next loop writes a side file, so one unresolved
    // conflict leaves the directory untouched.
    for (const Shared<ICloudConflict>& conflict : context.conflicts) {
        if (conflict->resolveMethod() == CloudConflictResolution::NotResolved) {
            throw CloudException("Update has unresolved conflicts");
        }
    }
    for (const Shared<ICloudConflict>& conflict : context.conflicts) {
        // Has to come before `ReplaceItemFiles`, which may overwrite the local bytes that lost.
        KeepReplacedCopy(*conflict);
        context.saveItems.push_back(conflict->resolution());
    }
    context.conflicts.clear();
    // `_metadata` is passed by value, so the replacement works on its own copy. If it throws, no
    // `itemUpdated` event is raised.
    context.itemUpdatedEventArgs = ReplaceItemFiles(context.saveItems, _metadata);
    RaiseItemUpdatedWithArgs(context.itemUpdatedEventArgs);
}

void CloudWorkingCopy::Update(CloudConflictResolver conflictResolver) {
    UpdateContext context = PrepareUpdate("Update", std::move(conflictResolver));
    _isUpdating = true;
    _abortUpdate = false;
    // Clears the flags on the early return and on an exception as well; a flag left set would
    // refuse every later operation.
    const ScopeExit end([this] {
        _isUpdating = false;
        _abortUpdate = false;
    });
    context.result = _server->UpdateItems(_metadata.tarvoTag, context.localItemsWithRevisionIds);
    // An aborted blocking update returns without an exception and drops the answer, whereas the
    // routine reports `UPDATE_ABORTED`. `Synchronize` tells the two endings apart by its own abort
    // flag.
    if (_abortUpdate) {
        return;
    }
    ProcessUpdateResult(context);
    ResolveConflicts(context);
    ApplyUpdate(context);
}

RoutineHandle CloudWorkingCopy::UpdateAsync(CloudConflictResolver conflictResolver, CompleteHandler completeHandler) {
    try {
        return CoroutineUtil::StartCoroutine(
            UpdateRoutine(PrepareUpdate("UpdateAsync", std::move(conflictResolver)), std::move(completeHandler)));
    } catch (const CloudException& error) {
        Report(completeHandler, FailureOf(error), "Update");
        return {};
    }
}

Routine CloudWorkingCopy::UpdateRoutine(UpdateContext context, CompleteHandler completeHandler) {
    _isUpdating = true;
    _abortUpdate = false;
    // Shared with the handler, so the place for the answer lives as long as either of them holds
    // it.
    const auto answer = MakeShared<Answer<CloudServerResult>>();
    co_await _server->UpdateItemsAsync(
        _metadata.tarvoTag, context.localItemsWithRevisionIds,
        Unowned([answer](Shared<CloudServerResult> result) { answer->result = result; }));
    // Failures are collected here rather than thrown on, so that the code at the end still clears
    // the flags and tells the handler.
    std::optional<std::string> failure;
    try {
        // An abort during the request is noticed here, before the answer has changed any
        // bookkeeping.
        if (_abortUpdate) {
            throw CloudException(UPDATE_ABORTED);
        }
        context.result = answer->result;
        ProcessUpdateResult(context);
        ResolveConflicts(context);
    } catch (const std::exception& error) {
        failure = FailureOf(error);
    }
    if (!failure) {
        // Waits for the conflicts in turn, one frame at a time. If the first is resolved and the
        // second is not, the loop passes the first at once and stays on the second. An abort ends
        // the wait for all that remain.
        for (const Shared<ICloudConflict>& conflict : context.conflicts) {
            while (conflict->resolveMethod() == CloudConflictResolution::NotResolved && !_abortUpdate) {
                co_await NextFrame();
            }
        }
        try {
            // The last check. `ApplyUpdate` runs without suspending, so an abort after this point
            // no longer stops the update.
            if (_abortUpdate) {
                throw CloudException(UPDATE_ABORTED);
            }
            ApplyUpdate(context);
        } catch (const std::exception& error) {
            failure = FailureOf(error);
        }
    }
    // Cleared before the report, so that the handler can start the next operation from within its
    // call.
    _isUpdating = false;
    _abortUpdate = false;
    Report(completeHandler, failure, "Update");
}

// Commit and the metadata peek.

CloudWorkingCopy::CommitContext CloudWorkingCopy::PrepareCommit(const std::string& method) {
    if (operationInProcess()) {
        throw CloudException(method + ": Cannot commit while another update or commit operation is running.");
    }
    if (isAccountMismatch()) {
        throw CloudException(method + ": Working copy belongs to another account.");
    }
    // A commit on top of a newer server copy is refused: once a peek has marked an item out of
    // date, an update has to come first.
    if (isOutOfDate()) {
        throw CloudException(method + ": Cannot commit when working copy is out of date. Update first.");
    }
    // Picks up edits made since the last scan; the loop below sends only items marked modified.
    ScanForLocalModifications();
    CommitContext context{.method = method};
    for (const auto& [name, record] : _metadata.items) {
        // A missing file has nothing to send, and sending nothing would empty the server's copy.
        if (record.isModified && ItemFile(name)->exists()) {
            context.modifiedLocalItems.push_back(GetLocalItem(name, record));
        }
    }
    return context;
}

// Unlike a commit, a peek is allowed while the working copy is out of date, and it does not scan
// the files.
CloudWorkingCopy::CommitContext CloudWorkingCopy::PrepareMetadataUpdate(const std::string& method) const {
    if (operationInProcess()) {
        throw CloudException(method + ": Cannot update metadata while another update or commit operation is running.");
    }
    if (isAccountMismatch()) {
        throw CloudException(method + ": Working copy belongs to another account.");
    }
    return {.method = method};
}

// Serves both the commit and the peek. The item list is worked in and saved even when the status
// is a failure, and only then is the failure thrown, so a refused commit still teaches the device
// which items are newer.
void CloudWorkingCopy::ProcessCommitResult(CommitContext& context) {
    const Shared<CloudServerCommitResult>& result = context.result;
    const bool succeeded = result && result->status == CloudSaveStatus::OK;
    std::vector<std::string> committed;
    // Stays empty for a peek and for a failed commit, so there a differing revision always means a
    // newer server copy, never our own upload.
    if (succeeded) {
        for (const Shared<ICloudItem>& item : context.modifiedLocalItems) {
            committed.push_back(item->name());
        }
    }
    if (result && result->items) {
        const CloudItems& serverItems = *result->items;
        // Here the list is taken as everything the server holds. With local items a and b and only
        // a listed, b loses its revision and becomes modified, so the next commit sends it again.
        // An item listed without a revision counts as absent too.
        for (const std::string& name : GetFiles()) {
            const bool onServer = std::ranges::any_of(
                serverItems, [&](const auto& item) { return item->name() == name && item->revision(); });
            if (!onServer) {
                const ItemMetadata& record = _metadata.items.at(name);
                SetRecord(name, record.WithRevision(std::nullopt)
                                    .WithIsModified(true)
                                    .WithIsOutOfDate(false)
                                    .WithTakeFromServer(false));
            }
        }
        for (const Shared<ICloudItem>& theirs : serverItems) {
            const std::string& name = theirs->name();
            if (!Accepts(name)) {
                continue;
            }
            const auto entry = _metadata.items.find(name);
            // An item this device has not seen is tracked with no revision and marked out of date,
            // which blocks commits until an update has run.
            if (entry == _metadata.items.end()) {
                SetRecord(name, ItemMetadata::Blank(false).WithIsOutOfDate(true).WithServerDataVersion(
                                    theirs->dataVersion()));
                continue;
            }
            const ItemMetadata record = entry->second;
            // Nothing new on the server. This also passes over an item listed without a revision,
            // because the loop above has just cleared the local one and two missing revisions
            // compare equal.
            if (record.revision == theirs->revision()) {
                continue;
            }
            if (std::ranges::find(committed, name) != committed.end()) {
                // Stays 0, meaning no checksum, when the server gave no commit info for this item.
                std::int32_t crc = 0;
                if (result->commitInfo) {
                    if (const auto info = result->commitInfo->find(name); info != result->commitInfo->end()) {
                        crc = info->second.crc32;
                    }
                }
                // The changed revision is the result of our own upload, so the record is rebuilt
                // from the server's item. For an item that was not sent, going from "r1" to "r2"
                // means another copy is newer, and it is only marked out of date.
                SetRecord(name, ItemMetadata::From(*theirs, crc));
            } else {
                SetRecord(name, record.WithIsOutOfDate(true).WithServerDataVersion(theirs->dataVersion()));
            }
        }
        const std::optional<std::string> serverTag = _server->tarvoTag();
        if (!_metadata.tarvoTag && serverTag) {
            _metadata.tarvoTag = serverTag;
        }
        SaveMetadata();
    }
    if (succeeded) {
        return;
    }
    // A missing result counts as a plain error. Being out of date takes precedence over the
    // server's own message, and the status name is the last resort. The method name goes in front,
    // so a log line can read "Commit failed: CommitAsync failed with error: ...".
    const CloudSaveStatus status = result ? result->status : CloudSaveStatus::Error;
    if (status == CloudSaveStatus::OutOfDate) {
        throw CloudException(context.method + " failed because local data is out of date.");
    }
    if (result && result->errorMessage) {
        throw CloudException(context.method + " failed with error: " + *result->errorMessage);
    }
    throw CloudException(context.method + " failed with status: " + EnumName(status));
}

void CloudWorkingCopy::Commit() {
    CommitContext context = PrepareCommit("Commit");
    // Nothing to send is a success, and the server is not contacted.
    if (context.modifiedLocalItems.empty()) {
        return;
    }
    _isCommitting = true;
    const ScopeExit end([this] { _isCommitting = false; });
    context.result = _server->CommitItems(_metadata.tarvoTag, context.modifiedLocalItems);
    ProcessCommitResult(context);
}

RoutineHandle CloudWorkingCopy::CommitAsync(CompleteHandler completeHandler) {
    try {
        // Prepared in a statement of its own, before the handler is moved, so that the catch below
        // can still report a refusal to it.
        CommitContext context = PrepareCommit("CommitAsync");
        if (context.modifiedLocalItems.empty()) {
            // The handler runs before this function returns, and the caller gets an empty handle
            // since no routine was started.
            completeHandler(true, std::nullopt);
            return {};
        }
        return CoroutineUtil::StartCoroutine(CommitRoutine(std::move(context), std::move(completeHandler)));
    } catch (const CloudException& error) {
        Report(completeHandler, FailureOf(error), "Commit");
        return {};
    }
}

Routine CloudWorkingCopy::CommitRoutine(CommitContext context, CompleteHandler completeHandler) {
    _isCommitting = true;
    const auto answer = MakeShared<Answer<CloudServerCommitResult>>();
    co_await _server->CommitItemsAsync(
        _metadata.tarvoTag, context.modifiedLocalItems,
        Unowned([answer](Shared<CloudServerCommitResult> result) { answer->result = result; }));
    std::optional<std::string> failure;
    try {
        context.result = answer->result;
        ProcessCommitResult(context);
    } catch (const std::exception& error) {
        failure = FailureOf(error);
    }
    // As in the update, the flag is cleared first so that the handler may start another operation.
    _isCommitting = false;
    Report(completeHandler, failure, "Commit");
}

void CloudWorkingCopy::UpdateMetadata() {
    CommitContext context = PrepareMetadataUpdate("UpdateMetadata");
    _isMetadataUpdating = true;
    const ScopeExit end([this] { _isMetadataUpdating = false; });
    const Shared<CloudServerResult> listed = _server->ListItems(_metadata.tarvoTag);
    // The listing is repacked as a commit result so that `ProcessCommitResult` can handle it. The
    // context holds no sent items, so nothing is taken for an upload.
    context.result = MakeShared<CloudServerCommitResult>();
    context.result->status = listed->status;
    context.result->items = listed->items;
    context.result->errorMessage = listed->errorMessage;
    context.result->commitInfo.emplace();
    ProcessCommitResult(context);
}

RoutineHandle CloudWorkingCopy::UpdateMetadataAsync(CompleteHandler completeHandler) {
    try {
        return CoroutineUtil::StartCoroutine(
            UpdateMetadataRoutine(PrepareMetadataUpdate("UpdateMetadataAsync"), std::move(completeHandler)));
    } catch (const CloudException& error) {
        Report(completeHandler, FailureOf(error), "Update metadata");
        return {};
    }
}

Routine CloudWorkingCopy::UpdateMetadataRoutine(CommitContext context, CompleteHandler completeHandler) {
    _isMetadataUpdating = true;
    const auto answer = MakeShared<Answer<CloudServerResult>>();
    co_await _server->ListItemsAsync(_metadata.tarvoTag,
                                     Unowned([answer](Shared<CloudServerResult> result) { answer->result = result; }));
    std::optional<std::string> failure;
    try {
        context.result = MakeShared<CloudServerCommitResult>();
        // Without an answer there is no item list to copy over.
        if (const Shared<CloudServerResult>& listed = answer->result) {
            context.result->status = listed->status;
            context.result->items = listed->items;
            context.result->errorMessage = listed->errorMessage;
        }
        context.result->commitInfo.emplace();
        ProcessCommitResult(context);
    } catch (const std::exception& error) {
        failure = FailureOf(error);
    }
    _isMetadataUpdating = false;
    Report(completeHandler, failure, "Update metadata");
}

// Synchronize.

void CloudWorkingCopy::Synchronize(CloudConflictResolver conflictResolver) {
    // The extra flag covers the gap between update and commit, when neither of their own flags is
    // set.
    if (operationInProcess() || _isSynchronizing) {
        throw CloudException("Synchronize: Cannot synchronize while another update or commit operation is running.");
    }
    _isSynchronizing = true;
    _abortSynchronize = false;
    const ScopeExit end([this] {
        _isSynchronizing = false;
        _abortSynchronize = false;
    });
    // An exception from the update leaves here, so the commit runs only after an update that
    // returned.
    Update(std::move(conflictResolver));
    // `Update` returns quietly when aborted; this check turns that into a failure and keeps the
    // commit from running.
    if (_abortSynchronize) {
        throw CloudException("Synchronize was aborted.");
    }
    Commit();
}

RoutineHandle CloudWorkingCopy::SynchronizeAsync(CloudConflictResolver conflictResolver,
                                                 SynchronizeCompleteHandler completeHandler) {
    // The refusal goes to the handler instead of being thrown, and leaves the flags of the running
    // operation alone.
    if (operationInProcess() || _isSynchronizing) {
        const std::string message = "Cannot synchronize while another update or commit operation is running.";
        completeHandler(false, false, message);
        LogError("Synchronize failed: " + message);
        return {};
    }
    return CoroutineUtil::StartCoroutine(SynchronizeRoutine(std::move(conflictResolver), std::move(completeHandler)));
}

Routine CloudWorkingCopy::SynchronizeRoutine(CloudConflictResolver conflictResolver,
                                             SynchronizeCompleteHandler completeHandler) {
    _isSynchronizing = true;
    _abortSynchronize = false;
    struct Outcome {
        bool success = false;
        std::optional<std::string> message;
    };
    // Starts as not successful, so an update that never reports counts as failed and no commit
    // follows.
    const auto update = MakeShared<Outcome>();
    co_await UpdateAsync(std::move(conflictResolver),
                         Unowned([update](bool success, std::optional<std::string> message) {
                             *update = {success, std::move(message)};
                         }));
    bool updated = update->success;
    bool committed = false;
    std::optional<std::string> failure = update->message;
    // Reached when the abort came too late to stop the update itself, for example from an
    // `itemUpdated` handler. The caller is then told true for the update, false for the commit,
    // and this message.
    if (updated && _abortSynchronize) {
        failure = "Synchronize was aborted.";
    } else if (updated) {
        const auto commit = MakeShared<Outcome>();
        co_await CommitAsync(Unowned(
            [commit](bool success, std::optional<std::string> message) { *commit = {success, std::move(message)}; }));
        // A failed commit after a good update ends as true, false and the commit's message; a
        // commit with nothing to send ends as true, true and no message.
        committed = commit->success;
        failure = commit->message;
    }
    _isSynchronizing = false;
    _abortSynchronize = false;
    completeHandler(updated, committed, failure);
    if (failure) {
        LogError("Synchronize failed: " + *failure);
    }
}

// Only sets flags, and only for what is running. A commit checks neither flag, so one that has
// begun runs to its end, also as part of a synchronize.
void CloudWorkingCopy::Abort() {
    if (_isUpdating) {
        _abortUpdate = true;
    }
    if (_isSynchronizing) {
        _abortSynchronize = true;
    }
}

}  // namespace zemlin
