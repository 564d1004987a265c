// The host side of the studio: one host session with both filters loaded and one document,
// driven by the page's commands. Everything here runs on the session's own thread (the host
// is single-threaded); the server hands it jobs through the JobQueue.
//
// A filter command runs as in the drawing application (Get Parameters, then Go). While its
// modal dialog is open the interactive driver keeps taking jobs from the queue, so the page's
// gestures reach the plug-in's own procedures; the open-filter command is answered as soon as
// the dialog is up, and the gesture that ends the dialog once Go has run.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/filters.h"
#include "app/studio/answer.h"
#include "app/studio/command.h"
#include "app/studio/command_history.h"
#include "app/studio/job_queue.h"
#include "app/studio/saved_work.h"
#include "host/dialog/interactive_driver.h"
#include "host/plugin_library.h"
#include "host/session.h"

namespace app::studio {

struct StudioOptions {
  std::string pluginDir;  // empty: beside the program's build folder
  std::string input;      // an SVG drawing to open; empty: a new document
  std::uint64_t seed = 1;
  std::string stateFolder;  // where the work is saved after every change; empty: nowhere
  bool recover = false;     // start from the saved work (also by default after an unclean end)
};

class Studio {
 public:
  // Throws std::runtime_error (a plug-in that cannot be loaded, an input that cannot be read).
  Studio(const StudioOptions& options, JobQueue& jobs, VersionWatch& versions);
  // The plug-ins get Shutdown.
  ~Studio();
  Studio(const Studio&) = delete;
  Studio& operator=(const Studio&) = delete;

  // Carries out a page command; the reply gets the new state, or an error.
  void Execute(const Command& command, Reply reply);

  Answer State();
  Answer Art();
  Answer DocumentSvg();
  Answer DocumentJson();
  // Replaces the document by the drawing (400 with the reader's message when it cannot).
  Answer OpenSvg(const std::string& text);
  // The filter's stored record as JSON (the defaults before its first use), and loading it.
  Answer Record(const std::string& filter);
  Answer LoadRecord(const std::string& filter, const std::string& json);

 private:
  struct Loaded {
    const FilterInfo* info = nullptr;
    std::unique_ptr<host::PluginLibrary> plugin;
    host::RegisteredFilter* filter = nullptr;  // null when the plug-in registered none
  };
  struct Message {
    std::string kind, text;
  };

  // A new session whose document is the drawing (or a new page), the filters started in it
  // and their stored records carried over.
  void StartSession(const std::string* svg, std::optional<RealPoint> page);
  void StopSession();
  Loaded* Find(const std::string& command);
  std::optional<std::vector<unsigned char>> RecordOf(const Loaded& loaded) const;
  void SetRecord(Loaded& loaded, const std::vector<unsigned char>& bytes);

  void RunFilter(Loaded& loaded, Reply reply);
  void Gesture(const Command& command, Reply reply);
  void About(Loaded& loaded);
  void Undo();
  void Redo();
  void Select(const std::vector<std::uint64_t>& ids, bool all);
  void NewSeed();
  // Make Compound Path or Release Compound Path on the selection, as one undoable command.
  void Compound(Command::Kind kind);

  // What the toolkit showed since its records were cleared: errors and alerts.
  void CollectMessages();
  // A change the page must see; art: the document's art changed too.
  void Changed(bool art);
  // Starts from the saved work, or says why it cannot.
  void Restore();
  // Saves the document and the stored records (nothing when no state folder was given).
  void SaveWork();
  // A command with the dialog open that needs it closed.
  bool RefuseWhileDialogOpen(Reply& reply);

  std::unique_ptr<SavedWork> saved_;
  JobQueue& jobs_;
  VersionWatch& versions_;
  std::string pluginDir_;
  std::uint64_t seed_;
  std::unique_ptr<host::Session> session_;
  std::vector<Loaded> loaded_;
  CommandHistory history_;
  host::dialog::InteractiveDriver* driver_ = nullptr;  // while a filter command runs
  std::string dialogFilter_;
  Reply openReply_, closingReply_;
  std::vector<Message> messages_;
  std::uint32_t artVersion_ = 1;
  std::string artBytes_;  // reused between encodings
};

}  // namespace app::studio
