/*
 * Keeps one host session, with its document and the Contoura and Morfle plug-ins, and turns the
 * page's commands into changes to it. Each command is answered through a Reply, which is given
 * either at once or later. A filter's run blocks inside RunFilter while its dialog is open: the
 * driver takes further jobs from the shared JobQueue, so gestures reach Gesture through the same
 * queue. The reply that opened the dialog is answered when the dialog shows, and the one that
 * closes it is answered after Go has run. Every change bumps the VersionWatch so that waiting long
 * polls return. Changes worth keeping are written to SavedWork as SVG plus each filter's record.
 */
#include "app/studio/studio.h"

#include <malloc.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_set>

#include "app/filter_run.h"
#include "app/record_file.h"
#include "app/studio/art_wire.h"
#include "app/studio/field_labels.h"
#include "host/document/compound_paths.h"
#include "host/dialog/describe.h"
#include "host/filter_command.h"
#include "host/input/svg_reader.h"
#include "host/output/write_json.h"
#include "host/output/write_svg.h"

namespace app::studio {

namespace {

using Json = nlohmann::json;

// Compact output; invalid UTF-8 in a string, such as text a plug-in put in a dialog, is replaced
// instead of making dump throw.
std::string Dump(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The host's own commands in the history, by the name their command message gives them.
struct HostCommand {
  // The page's command string, which is also the key Redo uses to tell these from plug-in filters.
  const char* command;  // as in the page's message, and in FinishedCommand::filter
  const char* name;     // what Undo and Redo call it
  Status (*run)(host::Document&);
  const char* nothingToDo;
};
// Compound picks an entry by position, so make-compound must stay first and release-compound
// second.
const HostCommand kHostCommands[] = {
    {"make-compound", "Make Compound Path", host::MakeCompoundOfSelection,
     "Make Compound Path needs selected paths"},
    {"release-compound", "Release Compound Path", host::ReleaseSelectedCompounds,
     "Release Compound Path needs a selected compound path"},
};

// Null for a plug-in filter's command, which sends Redo down the filter path.
const HostCommand* FindHostCommand(const std::string& command) {
  for (const HostCommand& known : kHostCommands)
    if (command == known.command) return &known;
  return nullptr;
}

// "Contoura..." -> "Contoura": the name Undo and Redo give a command.
std::string CommandName(const std::string& title) {
  std::string name = title;
  while (!name.empty() && name.back() == '.') name.pop_back();
  return name;
}

// The About text: the title, then each non-empty item text other than the OK button's, one per
// line.
std::string DialogTitleAndTexts(const host::dialog::DialogRun& run) {
  std::string text = run.title;
  for (const auto& item : run.items)
    if (item.id != kDialogOkItem && !item.text.empty()) text += "\n" + item.text;
  return text;
}

// The dialog's Preview check box when it is on; null otherwise.
host::dialog::Item* PreviewOn(const host::dialog::Dialog& dialog) {
  for (const auto& item : dialog.Items())
    if (item->Is(kItemTextCheckBox) && item->Text() == "Preview" && item->BooleanValue())
      return item.get();
  return nullptr;
}

}  // namespace

// Example: with no input and an unclean previous end, the saved work is restored; with an input
// and no --recover, the input is opened and the saved work is left alone.
Studio::Studio(const StudioOptions& options, JobQueue& jobs, VersionWatch& versions)
    : jobs_(jobs), versions_(versions), pluginDir_(options.pluginDir), seed_(options.seed) {
  // A folder that cannot be made (a read-only home) costs the saving, not the studio.
  try {
    // When the folder throws, saved_ stays null and SaveWork does nothing for this run.
    if (!options.stateFolder.empty()) saved_ = std::make_unique<SavedWork>(options.stateFolder);
  } catch (const std::runtime_error& e) {
    messages_.push_back({"error", std::string(e.what()) + "; the work is not saved."});
  }
  if (saved_ && !saved_->Owned())
    messages_.push_back({"error", "Another studio is using " + saved_->Folder().string() +
                                      "; the work of this one is not saved."});
  // An explicit drawing wins over an unclean end's work, which stays on disk for --recover
  // until this run's first change replaces it.
  const bool restore =
      saved_ && (options.recover || (saved_->PreviousEndedUncleanly() && options.input.empty()));
  // The blank session comes first so that Restore finds loaded filters to take the records, and so
  // that a failed restore still leaves a working empty document.
  if (options.input.empty() || restore) {
    StartSession(nullptr, std::nullopt);
    if (restore) Restore();
    return;
  }
  // Read once into a scratch document, so that a bad drawing is refused with its message.
  try {
    host::Document scratch;
    host::ReadSvgFile(options.input, scratch);
  } catch (const host::SvgError& e) {
    throw std::runtime_error(options.input + ": " + e.what());
  }
  std::ifstream in(options.input, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  StartSession(&text, std::nullopt);
}

// The plug-ins get Shutdown before the saved work is marked as having ended cleanly.
Studio::~Studio() {
  StopSession();
  if (saved_) saved_->Ended();
}

// No work with an empty problem means nothing was saved, which is not reported. The scratch read
// throws on a bad SVG before the current session is replaced. Records are applied only to filters
// that are still loaded.
void Studio::Restore() {
  std::string problem;
  const std::optional<Work> work = saved_->Load(&problem);
  if (!work) {
    if (!problem.empty()) messages_.push_back({"error", "The saved work could not be read: " + problem});
    return;
  }
  try {
    host::Document scratch;
    host::ReadSvg(work->svg, scratch);
    StartSession(&work->svg, std::nullopt);
    for (const auto& [filter, record] : work->records)
      if (Loaded* loaded = Find(filter))
        SetRecord(*loaded, RecordFromJson(record, loaded->info->layout, "the saved record of " + filter));
  } catch (const std::exception& e) {
    messages_.push_back({"error", std::string("The saved work could not be restored: ") + e.what()});
    return;
  }
  messages_.push_back({"info", "Your work saved at " + work->savedAt + " is back."});
}

// A failed save is reported on stderr only, so the command that caused it still succeeds.
void Studio::SaveWork() {
  if (!saved_ || !saved_->Owned()) return;
  Work work;
  std::ostringstream svg;
  host::WriteSvg(session_->Doc(), svg);
  work.svg = svg.str();
  for (const Loaded& loaded : loaded_)
    if (const auto record = RecordOf(loaded))
      work.records[loaded.info->command] = RecordToJson(*record, loaded.info->layout);
  try {
    saved_->Save(work);
  } catch (const std::exception& e) {
    std::cerr << "cannot save the work in " << saved_->Folder().string() << ": " << e.what() << std::endl;
  }
}

// Records are taken before StopSession clears loaded_ and are put back by index, so a filter keeps
// its settings across a new document; this relies on the filters loading in the same order each
// time. The history is cleared because its journal positions belonged to the old document.
void Studio::StartSession(const std::string* svg, std::optional<RealPoint> page) {
  std::vector<std::optional<std::vector<unsigned char>>> records;
  for (const Loaded& loaded : loaded_) records.push_back(RecordOf(loaded));
  StopSession();
  session_ = std::make_unique<host::Session>(seed_);
  if (svg) host::ReadSvg(*svg, session_->Doc());
  // Applied after reading, so the requested page size overrides the one in the SVG.
  if (page) session_->Doc().SetPageSize(page->h, page->v);
  for (const FilterInfo* info : {&Contoura(), &Morfle()}) {
    StartedFilter started = StartFilter(*session_, *info, pluginDir_);
    loaded_.push_back({info, std::move(started.plugin), started.filter});
  }
  for (std::size_t i = 0; i < records.size() && i < loaded_.size(); ++i)
    if (records[i]) SetRecord(loaded_[i], *records[i]);
  history_.Clear();
  CollectMessages();
  Changed(true);
}

// Each plug-in is told to shut down and released before the session it ran in is destroyed.
void Studio::StopSession() {
  for (Loaded& loaded : loaded_) loaded.plugin->Send(kCallerInterface, kSelectorShutdown);
  loaded_.clear();
  session_.reset();
}

Studio::Loaded* Studio::Find(const std::string& command) {
  for (Loaded& loaded : loaded_)
    if (command == loaded.info->command) return &loaded;
  return nullptr;
}

// Null when the plug-in registered no filter or has no parameters yet; otherwise exactly
// layout.size bytes are copied out of the handle.
std::optional<std::vector<unsigned char>> Studio::RecordOf(const Loaded& loaded) const {
  if (!loaded.filter || !loaded.filter->parameters) return std::nullopt;
  const auto* bytes = static_cast<const unsigned char*>(*loaded.filter->parameters);
  return std::vector<unsigned char>(bytes, bytes + loaded.info->layout.size);
}

// A handle is allocated only when missing, and an existing handle is written bytes.size() bytes,
// so callers pass a record of the layout's size.
void Studio::SetRecord(Loaded& loaded, const std::vector<unsigned char>& bytes) {
  if (!loaded.filter) return;
  if (!loaded.filter->parameters) loaded.filter->parameters = session_->Memory().NewHandle(bytes.size());
  std::memcpy(*loaded.filter->parameters, bytes.data(), bytes.size());
}

// artVersion_ moves only when the drawing changed; versions_ moves on each call so long polls wake
// either way.
void Studio::Changed(bool art) {
  if (art) ++artVersion_;
  versions_.Bump();
}

// driver_ is set only while RunFilter is running, i.e. while a filter's dialog is open.
bool Studio::RefuseWhileDialogOpen(Reply& reply) {
  if (!driver_) return false;
  reply.Give(ErrorAnswer(409, "close the filter's dialog first"));
  return true;
}

// An error dialog's item 2 holds the message and item 3 the code. The records are cleared at the
// end so that the next collection does not report them twice.
void Studio::CollectMessages() {
  host::dialog::Toolkit& toolkit = session_->Toolkit();
  for (const auto& run : toolkit.Runs()) {
    if (run.name != "Error Dialog") continue;
    std::string message, code;
    for (const auto& item : run.items) {
      if (item.id == 2) message = item.text;
      if (item.id == 3) code = item.text;
    }
    messages_.push_back({"error", message + " (code " + code + ")"});
  }
  for (const std::string& alert : toolkit.Alerts()) messages_.push_back({"error", alert});
  for (const std::string& error : toolkit.DriverErrors()) messages_.push_back({"error", error});
  toolkit.ClearRecords();
}

// Messages are cleared first, so the state shows only this command's messages. OpenFilter and the
// gestures hand the reply on and return, because their answer may come later.
void Studio::Execute(const Command& command, Reply reply) {
  using Kind = Command::Kind;
  messages_.clear();
  switch (command.kind) {
    case Kind::OpenFilter:
    case Kind::About: {
      Loaded* loaded = Find(command.filter);
      if (!loaded || !loaded->filter) {
        reply.Give(ErrorAnswer(400, "the plug-in registered no filter"));
        return;
      }
      if (RefuseWhileDialogOpen(reply)) return;
      if (command.kind == Kind::About)
        About(*loaded);
      else
        return RunFilter(*loaded, reply);
      break;
    }
    case Kind::Type:
    case Kind::Click:
    case Kind::Choose:
    case Kind::Track:
    case Kind::Ok:
    case Kind::Cancel:
      return Gesture(command, reply);
    case Kind::Undo:
    case Kind::Redo:
    case Kind::Select:
    case Kind::SelectAll:
    case Kind::NewDocument:
      if (RefuseWhileDialogOpen(reply)) return;
      if (command.kind == Kind::Undo) Undo();
      if (command.kind == Kind::Redo) Redo();
      if (command.kind == Kind::Select || command.kind == Kind::SelectAll)
        Select(command.ids, command.kind == Kind::SelectAll);
      if (command.kind == Kind::NewDocument)
        StartSession(nullptr, RealPoint{float(command.width), float(command.height)});
      break;
    case Kind::NewSeed:
      NewSeed();
      break;
    case Kind::MakeCompound:
    case Kind::ReleaseCompound:
      if (RefuseWhileDialogOpen(reply)) return;
      Compound(command.kind);
      break;
  }
  // The reply is given before SaveWork, so the answer does not wait for the disk; selection and
  // seed changes are not saved.
  reply.Give(State());
  if (command.kind == Kind::Undo || command.kind == Kind::Redo || command.kind == Kind::NewDocument ||
      command.kind == Kind::MakeCompound || command.kind == Kind::ReleaseCompound)
    SaveWork();
}

// Blocks until the dialog closes and the filter finishes. The journal size at the start marks
// where this command's undo entries begin. Only a run that reached Go enters the history and is
// saved.
void Studio::RunFilter(Loaded& loaded, Reply reply) {
  host::Session& session = *session_;
  host::Journal& journal = session.Doc().UndoJournal();
  session.Toolkit().ClearRecords();
  openReply_ = reply;
  host::dialog::InteractiveDriver driver(
      loaded.filter->name,
      {[this](host::dialog::Dialog&) {
         Changed(true);
         openReply_.Give(State());
       },
       [this] {
         const JobQueue::Job job = jobs_.Take();
         if (!job) return false;
         job();
         return true;
       }});
  // The driver is in use for this command only, however the command ends.
  struct InUse {
    Studio& studio;
    ~InUse() {
      studio.session_->Toolkit().SetDriver(nullptr);
      studio.driver_ = nullptr;
    }
  };
  driver_ = &driver;
  dialogFilter_ = loaded.info->command;
  session.Toolkit().SetDriver(&driver);
  const InUse inUse{*this};
  const std::size_t start = journal.Size();
  const host::CommandResult result = host::RunFilterCommand(session, *loaded.plugin, *loaded.filter, true);
  if (result.ranGo)
    history_.Finished({loaded.info->command, CommandName(loaded.filter->title), start,
                       *RecordOf(loaded), session.Random().LastRunSeed()});
  CollectMessages();
  Changed(true);
  // openReply_ is also given here, for a filter that showed no dialog; closingReply_ answers the
  // gesture that ended the dialog.
  openReply_.Give(State());
  closingReply_.Give(State());
  if (result.ranGo) SaveWork();
}

void Studio::Gesture(const Command& command, Reply reply) {
  using Kind = Command::Kind;
  using host::dialog::Action;
  if (!driver_ || !driver_->Open()) {
    reply.Give(ErrorAnswer(409, "no filter dialog is open"));
    return;
  }
  // The toolkit hands a mouse drag only to an item with a track procedure.
  if (command.kind == Kind::Track) {
    const host::dialog::Item* item = driver_->Open()->Find(command.item);
    if (item && !item->TrackProcedure()) {
      reply.Give(ErrorAnswer(400, "item " + std::to_string(command.item) + " (" + item->Type() +
                                      ") does not follow the mouse"));
      return;
    }
  }
  const auto action = [&]() -> Action {
    switch (command.kind) {
      case Kind::Type: return Action::Type(command.item, command.text);
      case Kind::Click: return Action::Click(command.item);
      case Kind::Choose: return Action::Choose(command.item, command.index);
      case Kind::Track: {
        // The page sends artwork coordinates, which are converted through the document's first
        // view into the view coordinates the dialog works in.
        const host::DocumentView& view = session_->Doc().Views().front();
        return Action::Track(command.item, command.modifiers,
                             view.ArtworkToView(command.x, command.y));
      }
      case Kind::Ok: return Action::Ok();
      default: return Action::Cancel();
    }
  }();
  if (const auto refusal = driver_->Gesture(action)) {
    reply.Give(ErrorAnswer(400, *refusal));
    return;
  }
  // OK or Cancel ended the dialog: this reply is kept and RunFilter gives it once RunFilterCommand
  // returns, so the answer shows the filter's result.
  if (driver_->Open()->EndedWith()) {
    closingReply_ = reply;  // answered once Go has run
    return;
  }
  CollectMessages();
  Changed(true);
  reply.Give(State());
}

// Each dialog the About box ran, other than error dialogs, becomes an info message; the version
// moves but the art version does not.
void Studio::About(Loaded& loaded) {
  host::dialog::Toolkit& toolkit = session_->Toolkit();
  toolkit.ClearRecords();
  loaded.plugin->Send(kCallerInterface, kSelectorAbout);
  for (const auto& run : toolkit.Runs())
    if (run.name != "Error Dialog") messages_.push_back({"info", DialogTitleAndTexts(run)});
  CollectMessages();
  versions_.Bump();
}

// Versions move only when the history actually undid something.
void Studio::Undo() {
  if (history_.Undo(session_->Doc().UndoJournal())) Changed(true);
}

void Studio::Compound(Command::Kind kind) {
  const HostCommand& command = kHostCommands[kind == Command::Kind::MakeCompound ? 0 : 1];
  host::Document& doc = session_->Doc();
  const std::size_t start = doc.UndoJournal().Size();
  // A failure still bumps the version so that the page sees the message; nothing enters the
  // history.
  if (command.run(doc) != kStatusOk) {
    messages_.push_back({"error", command.nothingToDo});
    versions_.Bump();
    return;
  }
  // Host commands have no record and no run seed.
  history_.Finished({command.command, command.name, start, {}, 0});
  Changed(true);
}

void Studio::Redo() {
  std::optional<FinishedCommand> command = history_.TakeRedo();
  if (!command) return;
  // Undo restored the selection the command found, so the host's command does the same again.
  if (const HostCommand* own = FindHostCommand(command->filter)) {
    command->journalStart = session_->Doc().UndoJournal().Size();
    own->run(session_->Doc());
    history_.Redone(std::move(*command));
    Changed(true);
    return;
  }
  // The history is cleared on each StartSession, so any filter it holds is one of loaded_.
  Loaded& loaded = *Find(command->filter);
  SetRecord(loaded, command->record);
  session_->Toolkit().ClearRecords();
  command->journalStart = session_->Doc().UndoJournal().Size();
  // The command's draws again; the seed the next command starts from stays as it was.
  host::RandomSource& random = session_->Random();
  // Example: the next run seed is N and the command ran with R; the redo runs with R, then N is
  // put back, so the redo draws as before and the next new run still starts from N.
  const std::uint64_t next = random.RunSeed();
  random.SetRunSeed(command->runSeed);
  host::RunFilterCommand(*session_, *loaded.plugin, *loaded.filter, false);
  random.SetRunSeed(next);
  // Read again after the run, since the plug-in may change its parameters while it runs.
  command->record = *RecordOf(loaded);
  history_.Redone(std::move(*command));
  CollectMessages();
  Changed(true);
}

// Only top-level art on each layer can end up selected: each member below it, and the whole tree
// under that member, is deselected. Duplicate ids collapse in the set.
void Studio::Select(const std::vector<std::uint64_t>& ids, bool all) {
  host::Document& doc = session_->Doc();
  const std::unordered_set<std::uint64_t> wanted(ids.begin(), ids.end());
  const auto mark = [&](const host::Art& art, bool on) {
    // Art already in the wanted state is skipped, so only real changes reach SetAttributes.
    if (bool(art.Attributes() & kArtSelected) == on) return;
    host::Art* found = doc.FindArt(host::Document::HandleOf(art));
    if (found) doc.SetAttributes(*found, kArtSelected, on ? kArtSelected : 0);
  };
  for (const auto& layer : doc.Layers())
    for (const host::Art* art = layer->Contents().Bottom(); art; art = art->Above()) {
      mark(*art, all || wanted.count(art->Id()));
      for (const host::Art* m = art->Children().Bottom(); m; m = m->Above())
        host::ForEachInTree(const_cast<host::Art&>(*m), [&](host::Art& inner) { mark(inner, false); });
    }
  // A selection change moves versions_ but not artVersion_.
  versions_.Bump();
}

// Without an open dialog whose Preview is on, only the version moves, and the new seed applies to
// the next run.
void Studio::NewSeed() {
  session_->Random().NextRunSeed();
  // An open dialog shows the new variation: its Preview check box is told the user changed
  // it (without a change), so the plug-in reads the dialog and previews again.
  const host::dialog::Dialog* dialog = driver_ ? driver_->Open() : nullptr;
  if (host::dialog::Item* preview = dialog ? PreviewOn(*dialog) : nullptr) {
    session_->Toolkit().Notify(*preview, kUserChangedNotifier);
    CollectMessages();
    Changed(true);
    return;
  }
  versions_.Bump();
}

// The selection lists top-level art only, matching what Select can set. The dialog stays null once
// it has ended, even while Go is still running.
Answer Studio::State() {
  const host::Document& doc = session_->Doc();
  Json selection = Json::array();
  for (const auto& layer : doc.Layers())
    for (const host::Art* art = layer->Contents().Bottom(); art; art = art->Above())
      if (art->Attributes() & kArtSelected) selection.push_back(art->Id());
  Json menu = Json::array();
  for (const Loaded& loaded : loaded_)
    if (loaded.filter)
      menu.push_back({{"category", loaded.filter->category},
                      {"title", loaded.filter->title},
                      {"filter", loaded.info->command}});
  Json dialog = nullptr;
  if (driver_ && driver_->Open() && !driver_->Open()->EndedWith()) {
    const FilterInfo* filter = FindFilter(dialogFilter_);
    dialog = host::dialog::DescribeForFrontEnd(
        *driver_->Open(), filter ? FieldNames(*filter) : host::dialog::FallbackName());
    dialog["filter"] = dialogFilter_;
  }
  Json messages = Json::array();
  for (const Message& message : messages_)
    messages.push_back({{"kind", message.kind}, {"text", message.text}});
  const Json state = {
      {"version", versions_.Now()},
      {"artVersion", artVersion_},
      {"page", {{"width", doc.PageWidth()}, {"height", doc.PageHeight()}}},
      {"seed", std::to_string(session_->Random().Seed())},
      {"runSeed", std::to_string(session_->Random().RunSeed())},
      {"selection", std::move(selection)},
      {"undo", {{"can", history_.CanUndo()}, {"label", history_.UndoLabel()}}},
      {"redo", {{"can", history_.CanRedo()}, {"label", history_.RedoLabel()}}},
      {"menu", std::move(menu)},
      {"dialog", std::move(dialog)},
      {"messages", std::move(messages)},
  };
  return {200, Dump(state)};
}

// The encoding goes into artBytes_, which is reused from call to call, and carries artVersion_.
Answer Studio::Art() {
  EncodeArt(session_->Doc(), artVersion_, artBytes_);
  return {200, artBytes_, "application/octet-stream"};
}

Answer Studio::DocumentSvg() {
  std::ostringstream out;
  host::WriteSvg(session_->Doc(), out);
  return {200, out.str(), kSvgType};
}

Answer Studio::DocumentJson() {
  std::ostringstream out;
  host::WriteJson(session_->Doc(), out);
  return {200, out.str(), kJsonType};
}

// The scratch read refuses a bad drawing with a 400 before the current session is touched.
Answer Studio::OpenSvg(const std::string& text) {
  if (driver_) return ErrorAnswer(409, "close the filter's dialog first");
  messages_.clear();
  try {
    host::Document scratch;
    host::ReadSvg(text, scratch);
  } catch (const host::SvgError& e) {
    return ErrorAnswer(400, e.what());
  }
  StartSession(&text, std::nullopt);
  // The old document's many small blocks are free now: give the pages back.
  malloc_trim(0);
  SaveWork();
  return State();
}

// A filter with no record yet gets its defaults, filled in from the layout and the current
// document; these are returned but not stored.
Answer Studio::Record(const std::string& filter) {
  Loaded* loaded = Find(filter);
  if (!loaded) return ErrorAnswer(404, "no filter named '" + filter + "'");
  std::optional<std::vector<unsigned char>> record = RecordOf(*loaded);
  if (!record) {
    record.emplace(loaded->info->layout.size);
    loaded->info->fillDefaults(*record, session_->Doc());
  }
  return {200, RecordToJson(*record, loaded->info->layout)};
}

// A record loaded while a dialog is open is refused, because the plug-in is then working with its
// parameters. A malformed record gives a 400 and leaves the old one in place.
Answer Studio::LoadRecord(const std::string& filter, const std::string& json) {
  if (driver_) return ErrorAnswer(409, "close the filter's dialog first");
  Loaded* loaded = Find(filter);
  if (!loaded || !loaded->filter) return ErrorAnswer(404, "no filter named '" + filter + "'");
  try {
    SetRecord(*loaded, RecordFromJson(json, loaded->info->layout, "the record"));
  } catch (const RecordError& e) {
    return ErrorAnswer(400, e.what());
  }
  versions_.Bump();
  SaveWork();
  return State();
}

}  // namespace app::studio
