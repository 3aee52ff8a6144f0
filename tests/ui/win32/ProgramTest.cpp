// SPDX-License-Identifier: MIT
// kestrane.exe under Wine, worked as a user works it: the menu commands,
// the platform's open and save dialogs, the confirmation list, the message
// boxes, the About box, files dropped on the main window, and the map window
// that the reports open. Needs an X
// display (make windows-test starts one); skipped without.

#include <windows.h>

#include <gtest/gtest.h>
#include <shlobj.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "Author.h"
#include "MapTestLogs.h"
#include "QsoMap.h"
#include "TProgram.h"
#include "WriteQsoMapSvg.h"

namespace kestrane::test {
namespace {

namespace fs = std::filesystem;

// Just the beginning of the title; the author's call sign, name and nickname follow it.
const std::wstring kMainCaption = L"Kestrane ver 1.0  by ";
const std::wstring kConfirmCaption = L"Do you want to convert files?";
const std::wstring kAboutCaption = L"About program...";
// The window class that Windows gives its standard dialogs and message boxes. Asking for it keeps
// a search by caption from finding a window of another kind.
const std::wstring kDialogClass = L"#32770";

// Widens byte by byte, which is right for ASCII only.
std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// A path as the program sees it: a full Windows path.
std::wstring FullPath(const fs::path& path) {
  wchar_t full[MAX_PATH];
  // The length returned does not count the closing null, so it is the length of the string.
  const DWORD length = ::GetFullPathNameW(path.wstring().c_str(), MAX_PATH, full, nullptr);
  return std::wstring(full, length);
}

// Binary, so that line ends are compared as they were written. A file that cannot be opened reads
// as an empty string.
std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Queues the message and returns at once. SendMessage would wait until the program had dealt with
// it, and a command that opens a modal dialog is not done before the dialog is closed, which is
// the test's own next step.
void Post(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  ASSERT_TRUE(::PostMessageW(window, message, wParam, lParam));
}

std::string Utf8(const std::wstring& text) {
  // The conversion fails on a length of 0, so an empty text is answered here.
  if (text.empty()) return {};
  const int length = static_cast<int>(text.size());
  // The first call only measures. Because the length is given, no closing null is counted, and the
  // string gets exactly the bytes of the text.
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr,
                                         nullptr);
  std::string utf8(static_cast<size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

// Lines split at LF or CR LF; a last empty line is no line.
std::vector<std::string> Lines(const std::string& text) {
  // "a\r\n\nb\n" gives "a", "" and "b": an empty line in the middle is kept, the end after the
  // last LF is not a line.
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    // After a last line without LF this is past the end of the text, which ends the loop.
    start = end + 1;
  }
  return lines;
}

bool StartsWith(const std::string& text, const std::string& start) {
  // compare stops at the end of a shorter text and then finds it unequal, so no check of the size
  // is needed.
  return text.compare(0, start.size(), start) == 0;
}

bool EndsWith(const std::string& text, const std::string& end) {
  // The size comes first: without it the subtraction would wrap round for a text shorter than
  // `end`.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Keeps the order of the lines. The pattern may match anywhere in a line unless it is anchored.
std::vector<std::string> Matching(const std::vector<std::string>& lines, const std::regex& pattern) {
  std::vector<std::string> found;
  for (const auto& line : lines)
    if (std::regex_search(line, pattern)) found.push_back(line);
  return found;
}

// An ADIF 3 file with its creation time, the one part that differs from run
// to run, blanked; once, as the header holds it once.
std::string WithoutCreationTime(const std::string& adif) {
  static const std::regex created("<CREATED_TIMESTAMP:15>[0-9]{8} [0-9]{6}");
  // Counts the matches before they are replaced, so a stamp that is missing or there twice fails
  // the test instead of being blanked unseen.
  EXPECT_EQ(std::distance(std::sregex_iterator(adif.begin(), adif.end(), created),
                          std::sregex_iterator()),
            1);
  return std::regex_replace(adif, created, "<CREATED>");
}

// A file handle a child process inherits as its standard output or error.
class TInheritedFile {
 public:
  explicit TInheritedFile(const fs::path& path) {
    // The TRUE marks the handle as one that children may inherit. The child gets it only if
    // CreateProcessW is also told to pass handles on, as RunCommandLine does.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    handle_ = ::CreateFileW(path.wstring().c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                            CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  ~TInheritedFile() {
    if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
  }
  // A copy would hold the same handle, and both destructors would close it.
  TInheritedFile(const TInheritedFile&) = delete;
  TInheritedFile& operator=(const TInheritedFile&) = delete;
  HANDLE Handle() const { return handle_; }

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
};

// What kestrane-convert.exe did: its exit code and the lines it printed.
struct TCliRun {
  // Starts as a failure, so that a run which could not be started or did not end is not taken for
  // a success.
  DWORD code = 1;
  std::vector<std::string> output;
  std::vector<std::string> errors;
};

// The report window's caption and the lines of its list, read through the
// edit control's handle.
struct TReport {
  std::wstring caption;
  std::vector<std::string> lines;
};

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    // The skip returns before work_ is set; TearDown knows by the empty path that there is nothing
    // to delete.
    if (!display || !*display) GTEST_SKIP() << "no X display: make windows-test starts one";
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Named after the test, so that no two tests of this fixture share a folder. What an
    // interrupted run left there is deleted first.
    work_ = fs::temp_directory_path() / (std::string("kestrane-ui-") + test->name());
    fs::remove_all(work_);
    fs::create_directories(work_);
    // The tests work on copies, since they write their output and changed logs beside them.
    for (const char* name :
         {"iaru-144.edi", "nac-432.edi", "broken-band.edi", "lenient-xlog.edi"})
      fs::copy_file(fs::path(KESTRANE_TEST_DATA) / name, work_ / name);
    Start();
  }

  void TearDown() override {
    // Before the folder is deleted: Windows does not delete a file that a running process holds
    // open without leave to.
    program_.reset();
    if (!work_.empty()) {
      fs::remove_all(work_);
      fs::remove_all(CliFolder());
    }
  }

  // Returns once the main window is there, so main_ can be used at once. SetUp calls it for each
  // test, and a test that ends the program calls it again; main_ is then a new window.
  void Start() {
    program_ = std::make_unique<TProgram>(FullPath(KESTRANE_PROGRAM), FullPath(work_));
    main_ = program_->WaitForWindow(kMainCaption);
  }

  // The confirmation dialog's list, then its OK button.
  std::vector<std::wstring> Confirm() {
    HWND dialog = program_->WaitForWindow(kConfirmCaption);
    HWND list = ::FindWindowExW(dialog, nullptr, L"ListBox", nullptr);
    EXPECT_NE(list, nullptr);
    // Read before OK is clicked, as the list goes away with its dialog. The paths come back in the
    // order in which the dialog shows them.
    std::vector<std::wstring> items = list ? ListBoxItems(list) : std::vector<std::wstring>{};
    Post(FindChild(dialog, L"Button", L"OK"), BM_CLICK);
    program_->WaitUntilGone(kConfirmCaption);
    return items;
  }

  void Save(const std::wstring& name) {
    HWND dialog = program_->WaitForWindow(L"Save", kDialogClass);
    TypeFileName(dialog, name);
    // A dialog that is merely hidden counts as closed as well as one destroyed. Waiting for the
    // main window to be idle afterwards gives the conversion time to finish, so that callers can
    // read the file.
    program_->WaitFor([&] { return !::IsWindow(dialog) || !::IsWindowVisible(dialog); },
                      "the save dialog to close");
    WaitUntilIdle(main_);
  }

  // kestrane-convert.exe's output for the same inputs.
  std::string ConvertedByCommandLine(const std::vector<std::string>& names) {
    // Each path is quoted by itself, as the folders may have spaces in their names.
    std::wstring command = L"\"" + FullPath(KESTRANE_CONVERT) + L"\" -o \"" +
                           FullPath(work_ / "convert.adi") + L"\"";
    for (const auto& name : names) command += L" \"" + FullPath(work_ / name) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line it is given, so it gets the string's own
    // buffer and not a constant.
    EXPECT_TRUE(::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                 nullptr, &startup, &process));
    // Waits a minute at most. The exit code has a value only after the process has ended.
    EXPECT_EQ(::WaitForSingleObject(process.hProcess, 60000), WAIT_OBJECT_0);
    DWORD code = 1;
    ::GetExitCodeProcess(process.hProcess, &code);
    EXPECT_EQ(code, 0u);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return Bytes(work_ / "convert.adi");
  }

  // The stored results of the single logs, one after the other in the order given: several logs
  // convert to just that.
  std::string Expected(const std::vector<std::string>& names) {
    std::string bytes;
    for (const auto& name : names)
      bytes += Bytes(fs::path(KESTRANE_TEST_DATA) / fs::path(name).replace_extension(".adi"));
    return bytes;
  }

  // kestrane-convert.exe run with `arguments`, a command line the caller
  // quotes; its output and errors go to files of a folder beside the logs'
  // one, which they must not change.
  TCliRun RunCommandLine(const std::wstring& arguments) {
    const fs::path folder = CliFolder();
    fs::create_directories(folder);
    TCliRun run;
    {
      // The inner block ends before the files are read: by then the destructors have closed this
      // side's handles, and the child's went with its process.
      TInheritedFile out(folder / "stdout.txt");
      TInheritedFile err(folder / "stderr.txt");
      EXPECT_NE(out.Handle(), INVALID_HANDLE_VALUE);
      EXPECT_NE(err.Handle(), INVALID_HANDLE_VALUE);
      std::wstring command = L"\"" + FullPath(KESTRANE_CONVERT) + L"\" " + arguments;
      STARTUPINFOW startup{};
      startup.cb = sizeof startup;
      // Without this flag the three handles below would be ignored. The child gets no standard
      // input.
      startup.dwFlags = STARTF_USESTDHANDLES;
      startup.hStdInput = nullptr;
      startup.hStdOutput = out.Handle();
      startup.hStdError = err.Handle();
      PROCESS_INFORMATION process{};
      if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                            &startup, &process)) {
        ADD_FAILURE() << "cannot start kestrane-convert";
        // run.code is still 1 here, so a check for success fails as well.
        return run;
      }
      if (::WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0) {
        ::GetExitCodeProcess(process.hProcess, &run.code);
      } else {
        // The process is ended by force and waited for once more, so that it has let go of the two
        // files before they are read. Its exit code is not fetched, and run.code stays 1.
        ADD_FAILURE() << "kestrane-convert did not end";
        ::TerminateProcess(process.hProcess, 1);
        ::WaitForSingleObject(process.hProcess, 60000);
      }
      ::CloseHandle(process.hThread);
      ::CloseHandle(process.hProcess);
    }
    run.output = Lines(Bytes(folder / "stdout.txt"));
    run.errors = Lines(Bytes(folder / "stderr.txt"));
    return run;
  }

  static std::wstring Quoted(const fs::path& path) { return L"\"" + FullPath(path) + L"\""; }

  // The suffix goes onto the folder's name, which puts this folder beside work_ and not inside it.
  // Listing and the counts of files in work_ therefore do not see it.
  fs::path CliFolder() const { return work_.string() + "-cli"; }

  // The report window with that caption: what it lists, then closed with
  // `key` as the user closes it, from the control that has the focus.
  TReport ReadReport(const std::wstring& caption, WPARAM key) {
    TReport report;
    HWND window = program_->WaitForWindow(caption);
    report.caption = WindowText(window);
    HWND memo = ::FindWindowExW(window, nullptr, L"Edit", nullptr);
    EXPECT_NE(memo, nullptr);
    // Without the edit control there is nothing to read, and the window is left open.
    if (!memo) return report;
    const auto style = ::GetWindowLongPtrW(memo, GWL_STYLE);
    EXPECT_TRUE(style & ES_MULTILINE);
    EXPECT_TRUE(style & ES_READONLY);
    // Brought to UTF-8 and split like the command line's output, so the two can be compared line
    // by line.
    report.lines = Lines(Utf8(WindowText(memo)));
    HWND ok = FindChild(window, L"Button", L"OK");
    EXPECT_NE(ok, nullptr);
    GUITHREADINFO thread{};
    // GetGUIThreadInfo refuses a structure whose size is not filled in.
    thread.cbSize = sizeof thread;
    // GetFocus would tell only about the test's own thread; this asks the thread that owns the
    // report. The window can be up a moment before it has the focus, hence the wait.
    program_->WaitFor(
        [&] {
          return ::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &thread) &&
                 thread.hwndFocus != nullptr;
        },
        "the report window to take the focus");
    // The report opens at its button.
    EXPECT_EQ(thread.hwndFocus, ok);
    Post(thread.hwndFocus, WM_KEYDOWN, key, 1);
    // The low part is the repeat count of 1. The two top bits say that the key was down before and
    // is now let go, as they do for a real key.
    Post(thread.hwndFocus, WM_KEYUP, key, 1 | (3u << 30));
    program_->WaitUntilGone(caption);
    // A modal window disables the one below it. Before the main window is enabled again, it would
    // not take the next menu command as a user's.
    program_->WaitFor([&] { return ::IsWindowEnabled(main_) != FALSE; },
                      "the main window to be enabled again");
    return report;
  }

  // The logs' folder: each file's name, size and time of last change.
  std::vector<std::string> Listing() const {
    std::vector<std::string> listing;
    for (const auto& entry : fs::directory_iterator(work_))
      listing.push_back(entry.path().filename().string() + " " +
                        std::to_string(entry.file_size()) + " " +
                        std::to_string(entry.last_write_time().time_since_epoch().count()));
    // A folder is listed in no promised order, so two listings can be compared only when sorted.
    std::sort(listing.begin(), listing.end());
    return listing;
  }

  fs::path work_;
  std::unique_ptr<TProgram> program_;
  HWND main_ = nullptr;
};

TEST_F(ProgramTest, MainWindowHasTheTitleAndTheDesignedSize) {
  EXPECT_EQ(WindowText(main_), kMainCaption + Wide(kAuthorCallSign) + L" - " +
                                   Wide(kAuthorName) + L" " + Wide(kAuthorNickname));
  RECT client;
  ::GetClientRect(main_, &client);
  // The client area is just two rows high: the window is little more than its title bar and menu.
  EXPECT_EQ(client.right, 423);
  EXPECT_EQ(client.bottom, 2);
  const auto style = ::GetWindowLongPtrW(main_, GWL_STYLE);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  // No sizing frame, so the user cannot drag it to another size.
  EXPECT_FALSE(style & WS_THICKFRAME);
}

TEST_F(ProgramTest, TaskBarButtonHasTheApplicationTitleAndMinimisesTheProgram) {
  // The task bar shows a button for each visible window that has no owner
  // and is no tool window: the program's one reads the application title.
  HWND button = ::GetWindow(main_, GW_OWNER);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(WindowText(button), L"Kestrane");
  EXPECT_TRUE(::IsWindowVisible(button));
  EXPECT_EQ(::GetWindow(button, GW_OWNER), nullptr);
  EXPECT_FALSE(::GetWindowLongPtrW(button, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);

  // The command goes to the main window, but its effect is on the owner: the owner becomes the
  // icon while the main window is hidden. Restoring goes through the owner, as a click on the task
  // bar would.
  Post(main_, WM_SYSCOMMAND, SC_MINIMIZE);
  program_->WaitFor([&] { return ::IsIconic(button) && !::IsWindowVisible(main_); },
                    "the program to be minimised");
  Post(button, WM_SYSCOMMAND, SC_RESTORE);
  program_->WaitFor([&] { return !::IsIconic(button) && ::IsWindowVisible(main_); },
                    "the program to be restored");
}

TEST_F(ProgramTest, TwoLogsOpenedConvertToTheCommandLineProgramsBytes) {
  // The two letters are the keys of the menu and of the command in it.
  program_->PickMenuItem(main_, L'f', L'o');
  HWND open = program_->WaitForWindow(L"Open", kDialogClass);
  EXPECT_EQ(FileNameText(open), L"*.edi");
  program_->ChooseFiles(open, FullPath(work_), {L"iaru-144.edi", L"nac-432.edi"});
  EXPECT_EQ(Confirm(), (std::vector<std::wstring>{FullPath(work_ / "iaru-144.edi"),
                                                  FullPath(work_ / "nac-432.edi")}));
  // Without an extension: the dialog adds the default one.
  Save(FullPath(work_ / "out"));
  const std::string written = Bytes(work_ / "out.adi");
  // Two checks that can fail separately: against the results kept with the test data, and against
  // what the other program makes of the same logs now.
  EXPECT_EQ(written, Expected({"iaru-144.edi", "nac-432.edi"}));
  EXPECT_EQ(written, ConvertedByCommandLine({"iaru-144.edi", "nac-432.edi"}));
  EXPECT_TRUE(::IsWindowEnabled(main_));
}

TEST_F(ProgramTest, SaveDialogProposesTheLastOutputAndTakesAShorterName) {
  // The second name is shorter than the one the dialog proposes.
  for (const char* output : {"a-long-output-name.adi", "o.adi"}) {
    SCOPED_TRACE(output);
    program_->PickMenuItem(main_, L'f', L'o');
    TypeFileName(program_->WaitForWindow(L"Open", kDialogClass), FullPath(work_ / "nac-432.edi"));
    Confirm();
    HWND save = program_->WaitForWindow(L"Save", kDialogClass);
    // Only the second round has an earlier output to propose, and the dialog shows its name
    // without the folder.
    if (std::string(output) == "o.adi") {
      EXPECT_EQ(FileNameText(save), L"a-long-output-name.adi");
    }
    TypeFileName(save, FullPath(work_ / output));
    program_->WaitUntilGone(L"Save");
    WaitUntilIdle(main_);
    EXPECT_EQ(Bytes(work_ / output), Expected({"nac-432.edi"}));
  }
}

TEST_F(ProgramTest, EveryDialogCancelledWritesNothing) {
  struct TCase {
    const char* step;
    int confirmed;  // dialogs passed before the one cancelled
  };
  // One program goes through all three rounds, so each also shows that the cancelled round before
  // it left the program ready for the next command.
  for (const TCase& step : {TCase{"open dialog", 0}, TCase{"confirmation", 1},
                            TCase{"save dialog", 2}}) {
    SCOPED_TRACE(step.step);
    program_->PickMenuItem(main_, L'f', L'o');
    HWND open = program_->WaitForWindow(L"Open", kDialogClass);
    if (step.confirmed == 0) {
      // What the dialog gets when its Cancel button is clicked, so the button itself need not be
      // found.
      Post(open, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
    } else {
      TypeFileName(open, FullPath(work_ / "iaru-144.edi"));
      HWND confirm = program_->WaitForWindow(kConfirmCaption);
      if (step.confirmed == 1) {
        Post(FindChild(confirm, L"Button", L"Cancel"), BM_CLICK);
      } else {
        Post(FindChild(confirm, L"Button", L"OK"), BM_CLICK);
        HWND save = program_->WaitForWindow(L"Save", kDialogClass);
        Post(save, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
      }
    }
    // The sign that the last modal dialog is gone and the command is over; looking into the folder
    // earlier could miss a file still to be written.
    program_->WaitFor([&] { return ::IsWindowEnabled(main_) != FALSE; },
                      "the main window to be enabled again");
    WaitUntilIdle(main_);
    // The folder started with .edi files alone, so a file with another extension must have been
    // written by the program.
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(work_))
      files += entry.path().extension() == ".edi" ? 0 : 1;
    EXPECT_EQ(files, 0u);
  }
}

TEST_F(ProgramTest, InvalidLogShowsTheErrorBoxAndTheProgramGoesOn) {
  program_->PickMenuItem(main_, L'f', L'o');
  TypeFileName(program_->WaitForWindow(L"Open", kDialogClass), FullPath(work_ / "broken-band.edi"));
  Confirm();
  HWND save = program_->WaitForWindow(L"Save", kDialogClass);
  TypeFileName(save, FullPath(work_ / "out.adi"));
  HWND box = program_->WaitForWindow(L"Error", kDialogClass);
  EXPECT_EQ(WindowText(box), L"Error");
  // 0xFFFF is the identifier of the text in a standard message box, -1 in 16 bits. The message has
  // to match to the letter.
  EXPECT_EQ(WindowText(::GetDlgItem(box, 0xFFFF)),
            L"Error: file " + FullPath(work_ / "broken-band.edi") +
                L" is not an vaild edi file (line10 must be 'PBand=')");
  EXPECT_NE(FindChild(box, L"Button", L"OK"), nullptr);
  Post(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
  program_->WaitUntilGone(L"Error");
  WaitUntilIdle(main_);

  // The next File > Open... starts afresh.
  program_->PickMenuItem(main_, L'f', L'o');
  HWND open = program_->WaitForWindow(L"Open", kDialogClass);
  // The pattern again and not the name of the log that failed.
  EXPECT_EQ(FileNameText(open), L"*.edi");
  Post(open, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
}

// The program's own handler of errors that leave a command: the message
// with its full stop, in a box captioned with the application's title.
TEST_F(ProgramTest, BadNumberShowsTheApplicationsErrorBoxAndTheProgramGoesOn) {
  std::string log = Bytes(work_ / "iaru-144.edi");
  const std::size_t count = log.find("[QSORecords;24]");
  // Has to stop the test: replace would throw if the mark were not found.
  ASSERT_NE(count, std::string::npos);
  // Both texts have 15 characters, so the rest of the log keeps its place and the count is the one
  // thing wrong with it.
  log.replace(count, 15, "[QSORecords;2x]");
  // The stream is a temporary and closes at the end of this statement, so the file is complete
  // before the program opens it.
  std::ofstream(work_ / "bad-count.edi", std::ios::binary) << log;

  program_->PickMenuItem(main_, L'f', L'o');
  TypeFileName(program_->WaitForWindow(L"Open", kDialogClass), FullPath(work_ / "bad-count.edi"));
  Confirm();
  TypeFileName(program_->WaitForWindow(L"Save", kDialogClass), FullPath(work_ / "out.adi"));
  // Captioned with the application's title, where the box for an invalid log says "Error". The
  // class is needed here, as the window behind the task bar's button has this title too.
  HWND box = program_->WaitForWindow(L"Kestrane", kDialogClass);
  EXPECT_EQ(WindowText(::GetDlgItem(box, 0xFFFF)), L"'2x' is not a valid integer value.");
  EXPECT_NE(FindChild(box, L"Button", L"OK"), nullptr);
  Post(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
  // Waits for this very window. By its caption the wait could go on for ever, as the task bar's
  // window, which stays, is called the same.
  program_->WaitFor([&] { return !::IsWindow(box); }, "the error box to close");
  WaitUntilIdle(main_);
  // No record of the log was left in the output.
  EXPECT_EQ(Bytes(work_ / "out.adi"), "");

  program_->PickMenuItem(main_, L'f', L'o');
  Post(program_->WaitForWindow(L"Open", kDialogClass), WM_COMMAND,
       MAKEWPARAM(IDCANCEL, BN_CLICKED));
}

TEST_F(ProgramTest, AboutBoxButtonJumpsAwayAndComesBackCentred) {
  // The second showing finds out whether the button is back at its first place and has its first
  // caption again, after the jumps of the first.
  for (int showing = 0; showing < 2; ++showing) {
    SCOPED_TRACE(showing);
    program_->PickMenuItem(main_, L'h', L'a');
    HWND about = program_->WaitForWindow(kAboutCaption);
    // Found by the caption it starts with; once it has jumped it reads otherwise, so the handle is
    // kept.
    HWND ok = FindChild(about, L"Button", L"&OK");
    ASSERT_NE(ok, nullptr);
    RECT outer;
    ::GetWindowRect(about, &outer);
    // The width of the whole window with its frame; the button is centred by it and not by the
    // client area.
    const int W = outer.right - outer.left;
    RECT place = PlaceInParent(ok);
    const int w = place.right - place.left;
    EXPECT_EQ(w, 77);
    EXPECT_EQ(place.top, 388);
    // Half pixels go to the even neighbour.
    const int centre = (W - w) / 2 + ((W - w) % 2 == 1 && ((W - w) / 2) % 2 == 1 ? 1 : 0);
    // With w = 77 and, say, W = 500, half the difference is 211.5: 211 is odd, so 212 is expected.
    // With W = 498 it is 210.5, and 210 stays.
    EXPECT_EQ(place.left, centre);
    // Each touch of the mouse sends the button to the other side, 10 pixels from the edge, so the
    // third brings it back to the left. The move is sent and not posted: it has been dealt with
    // when the call returns, and the new place can be read at once.
    for (int left : {10, W - 10 - w, 10}) {
      ::SendMessageW(ok, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
      EXPECT_EQ(PlaceInParent(ok).left, left);
      EXPECT_EQ(WindowText(ok), L"Hit me!!");
    }
    // Enter still works the button.
    Post(ok, WM_KEYDOWN, VK_RETURN, 0);
    Post(ok, WM_KEYUP, VK_RETURN, 0);
    program_->WaitUntilGone(kAboutCaption);
  }
}

TEST_F(ProgramTest, DroppedLogsConvertAsOpened) {
  std::wstring paths;
  // Each path ends with a null of its own, and one more null after the last ends the list. Adding
  // the character puts a real null into the string, where a literal would stop at it.
  for (const char* name : {"iaru-144.edi", "nac-432.edi"}) paths += FullPath(work_ / name) + L'\0';
  paths += L'\0';
  // The block of a drop from Explorer, made in the program's own memory, as
  // the system makes it for the window that takes the drop. Memory from
  // VirtualAllocEx stands in for the system's global memory: Wine's
  // DragQueryFile reads it alike, and DragFinish leaves it be.
  std::vector<char> block(sizeof(DROPFILES) + paths.size() * sizeof(wchar_t));
  auto* drop = reinterpret_cast<DROPFILES*>(block.data());
  // The offset from the start of the block to the list of paths, which follows straight after the
  // structure. fWide tells that the list is in UTF-16.
  drop->pFiles = sizeof(DROPFILES);
  drop->fWide = TRUE;
  std::copy_n(reinterpret_cast<const char*>(paths.data()), paths.size() * sizeof(wchar_t),
              block.data() + sizeof(DROPFILES));
  DWORD processId = 0;
  ::GetWindowThreadProcessId(main_, &processId);
  // The two rights that VirtualAllocEx and WriteProcessMemory ask for, and no others.
  HANDLE process = ::OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, processId);
  ASSERT_NE(process, nullptr);
  // An address in the program's memory, of no use as a pointer in the test. That is why the block
  // is built here first and then written across.
  void* remote =
      ::VirtualAllocEx(process, nullptr, block.size(), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  ASSERT_NE(remote, nullptr);
  ASSERT_TRUE(::WriteProcessMemory(process, remote, block.data(), block.size(), nullptr));
  ::CloseHandle(process);
  // A real drop also hands over its block in wParam. From here on the program goes the same way as
  // after the open dialog: confirmation, then saving.
  Post(main_, WM_DROPFILES, reinterpret_cast<WPARAM>(remote));

  EXPECT_EQ(Confirm(), (std::vector<std::wstring>{FullPath(work_ / "iaru-144.edi"),
                                                  FullPath(work_ / "nac-432.edi")}));
  Save(FullPath(work_ / "dropped.adi"));
  EXPECT_EQ(Bytes(work_ / "dropped.adi"), Expected({"iaru-144.edi", "nac-432.edi"}));
}

TEST_F(ProgramTest, ConvertForLoggingProgramsWritesWhatTheLenientCommandLineWrites) {
  struct TCase {
    const char* name;
    std::vector<std::string> logs;
    WPARAM closeKey;  // what closes the report
  };
  // The cases also differ in the key, so that both Enter and Esc are seen to close the report. In
  // the second the proposed name is that of the strict log, iaru-144.adi, though the other one is
  // converted too.
  const TCase cases[] = {
      {"a log only lenient reading takes", {"lenient-xlog.edi"}, VK_RETURN},
      {"a strict log first", {"iaru-144.edi", "lenient-xlog.edi"}, VK_ESCAPE},
  };
  for (const TCase& run : cases) {
    SCOPED_TRACE(run.name);
    program_->PickMenuItem(main_, L'f', L'l');
    HWND open = program_->WaitForWindow(L"Open", kDialogClass);
    EXPECT_EQ(FileNameText(open), L"*.edi");
    std::vector<std::wstring> names;
    std::vector<std::wstring> paths;
    for (const auto& log : run.logs) {
      names.push_back(Wide(log));
      paths.push_back(FullPath(work_ / log));
    }
    program_->ChooseFiles(open, FullPath(work_), names);
    EXPECT_EQ(Confirm(), paths);

    // The proposal taken as it stands: the first log's name, in its folder.
    const fs::path output = fs::path(work_ / run.logs.front()).replace_extension(".adi");
    HWND save = program_->WaitForWindow(L"Save", kDialogClass);
    EXPECT_EQ(FileNameText(save), output.filename().wstring());
    // Like a click on the dialog's button, with the button's handle in lParam, and without typing
    // a name.
    Post(save, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
         reinterpret_cast<LPARAM>(::GetDlgItem(save, IDOK)));
    const TReport report = ReadReport(L"Converted for logging programs", run.closeKey);
    WaitUntilIdle(main_);

    // Written to the command line's own folder, so that it does not replace the program's output
    // before the two are compared. The logs follow in the same order, on which the output depends.
    std::wstring arguments = L"--lenient --adif3 -o " + Quoted(CliFolder() / "cli.adi");
    for (const auto& log : run.logs) arguments += L" " + Quoted(work_ / log);
    const TCliRun cli = RunCommandLine(arguments);
    EXPECT_EQ(cli.code, 0u);
    // The xlog log is read only with warnings: the report has some to show.
    EXPECT_FALSE(cli.errors.empty());

    const std::string written = Bytes(output);
    // The version shows that the newer format was written; a comparison of two files in the older
    // one would not tell.
    EXPECT_NE(written.find("<ADIF_VER:5>3.1.4"), std::string::npos);
    EXPECT_EQ(WithoutCreationTime(written), WithoutCreationTime(Bytes(CliFolder() / "cli.adi")));

    EXPECT_EQ(report.caption, L"Converted for logging programs");
    // Picks the lines that hold a warning and do not begin with a space. They must be the command
    // line's error output exactly: as many, in the same order and with the same words.
    EXPECT_EQ(Matching(report.lines, std::regex("^[^ ].*: warning: ")), cli.errors);
    ASSERT_GT(report.lines.size(), run.logs.size());
    const std::string into = " went into " + Utf8(FullPath(output));
    EXPECT_TRUE(EndsWith(report.lines.front(), into)) << report.lines.front();
    for (size_t i = 0; i < run.logs.size(); ++i)
      EXPECT_TRUE(StartsWith(report.lines[1 + i], Utf8(paths[i]) + ": ")) << report.lines[1 + i];
  }
}

TEST_F(ProgramTest, CheckLogsListsTheCommandLinesProblemsAndWritesNothing) {
  const std::vector<std::string> logs{"broken-band.edi", "iaru-144.edi"};
  // Holds the times of change too, so a log written anew with the same size would also show.
  const std::vector<std::string> before = Listing();
  program_->PickMenuItem(main_, L'f', L'c');
  HWND open = program_->WaitForWindow(L"Open", kDialogClass);
  EXPECT_EQ(FileNameText(open), L"*.edi");
  program_->ChooseFiles(open, FullPath(work_), {Wide(logs[0]), Wide(logs[1])});
  const TReport report = ReadReport(L"Check of the logs", VK_ESCAPE);
  WaitUntilIdle(main_);
  EXPECT_EQ(Listing(), before);

  std::wstring arguments = L"--check";
  for (const auto& log : logs) arguments += L" " + Quoted(work_ / log);
  // Run after the second listing has been compared; its files go to the folder beside the logs in
  // any case.
  const TCliRun cli = RunCommandLine(arguments);
  // One of the two logs has an error, which is enough for 1, though the other can be read.
  EXPECT_EQ(cli.code, 1u);
  ASSERT_FALSE(cli.errors.empty());
  EXPECT_TRUE(StartsWith(cli.errors.front(), Utf8(FullPath(work_ / logs[0])) + ":"))
      << cli.errors.front();
  EXPECT_EQ(report.caption, L"Check of the logs");
  EXPECT_EQ(Matching(report.lines, std::regex(": error: ")), cli.errors);
  // The command line prints one line of summary, and the report must begin with the same. The size
  // is checked first because both lists are read at their front.
  ASSERT_EQ(cli.output.size(), 1u);
  ASSERT_FALSE(report.lines.empty());
  EXPECT_EQ(report.lines.front(), cli.output.front());
}

// The map of the logs the check read, over its report: sizeable, made
// larger, saved as the file the core writes for those logs, closed with Esc.
// (Maximised it is in ui_win32_map_tests: here, with no window manager on
// the display, X would take the maximised size back.)
TEST_F(ProgramTest, CheckLogsOpensTheMapWhichSavesTheCoresSvg) {
  // A log no reading takes: it ends before its count line.
  const std::string log = Bytes(work_ / "nac-432.edi");
  // Keeps what stands before the mark, so the count line and the contacts after it are cut off.
  std::ofstream(work_ / "no-count.edi", std::ios::binary) << log.substr(0, log.find("[QSORecords"));
  program_->PickMenuItem(main_, L'f', L'c');
  program_->ChooseFiles(program_->WaitForWindow(L"Open", kDialogClass), FullPath(work_),
                        {L"iaru-144.edi", L"no-count.edi", L"lenient-xlog.edi"});
  HWND report = program_->WaitForWindow(L"Check of the logs");
  HWND mapButton = FindChild(report, L"Button", L"&Map...");
  ASSERT_NE(mapButton, nullptr);
  // Two of the three logs can be drawn, so the button works although the third cannot.
  EXPECT_TRUE(::IsWindowEnabled(mapButton));
  Post(mapButton, BM_CLICK);
  HWND map = program_->WaitForWindow(L"Map of the logs");
  // The map is modal over the report, which stays open but disabled below it.
  EXPECT_FALSE(::IsWindowEnabled(report));
  const auto style = ::GetWindowLongPtrW(map, GWL_STYLE);
  EXPECT_TRUE(style & WS_THICKFRAME);
  EXPECT_TRUE(style & WS_MAXIMIZEBOX);
  EXPECT_NE(::FindWindowExW(map, nullptr, L"KestranePaintBox", nullptr), nullptr);
  RECT before;
  ::GetClientRect(map, &before);
  EXPECT_EQ(before.right, 720);
  EXPECT_EQ(before.bottom, 640);
  // The outer size is taken as it is and enlarged by 200 and 60. The frame keeps its width, so the
  // client area grows by just as much: 720 + 200 = 920 and 640 + 60 = 700.
  RECT outer;
  ::GetWindowRect(map, &outer);
  ::SetWindowPos(map, nullptr, 0, 0, outer.right - outer.left + 200, outer.bottom - outer.top + 60,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Lets the program finish moving its controls before they are measured.
  WaitUntilIdle(map);
  RECT larger;
  ::GetClientRect(map, &larger);
  EXPECT_EQ(larger.right, 920);
  EXPECT_EQ(larger.bottom, 700);
  // The map fills what the buttons leave; Close stays in the bottom right
  // corner.
  const RECT box = PlaceInParent(::FindWindowExW(map, nullptr, L"KestranePaintBox", nullptr));
  EXPECT_EQ(box.right, 920);
  EXPECT_EQ(box.bottom, 700 - 41);
  const RECT close = PlaceInParent(FindChild(map, L"Button", L"Close"));
  EXPECT_EQ(close.right, 920 - 8);
  EXPECT_EQ(close.bottom, 700 - 8);

  Post(FindChild(map, L"Button", L"&Save Map..."), BM_CLICK);
  HWND save = program_->WaitForWindow(L"Save", kDialogClass);
  // Proposed from the name of the first log, with the extension of the picture.
  EXPECT_EQ(FileNameText(save), L"iaru-144.svg");
  TypeFileName(save, FullPath(work_ / "map.svg"));
  // The same wait as in Save, but followed by one for the map window: it is the map that saves
  // here, and the main window is disabled meanwhile.
  program_->WaitFor([&] { return !::IsWindow(save) || !::IsWindowVisible(save); },
                    "the save dialog to close");
  WaitUntilIdle(map);
  EXPECT_TRUE(::IsWindowVisible(map));

  // The logs that lenient reading converts, as the core reads them.
  const std::vector<TMapLog> logs{ReadMapLog((work_ / "iaru-144.edi").string()),
                                  ReadMapLog((work_ / "lenient-xlog.edi").string(),
                                             TReading::Lenient)};
  // The test calls the same functions of the core in its own process, with the log that could not
  // be read left out. The window's size plays no part: the saved file must match though the window
  // was made larger.
  WriteQsoMapSvg(PlanQsoMap(logs), (work_ / "expected.svg").string());
  const std::string saved = Bytes(work_ / "map.svg");
  // Two files that are missing or empty would also be equal; this rules that out.
  EXPECT_NE(saved.find("<circle"), std::string::npos);
  EXPECT_EQ(saved, Bytes(work_ / "expected.svg"));

  // Closed from the top down: the report takes keys again only after the map is gone.
  Post(map, WM_KEYDOWN, VK_ESCAPE);
  program_->WaitUntilGone(L"Map of the logs");
  EXPECT_TRUE(::IsWindowEnabled(report));
  Post(report, WM_KEYDOWN, VK_ESCAPE);
  program_->WaitUntilGone(L"Check of the logs");
}

TEST_F(ProgramTest, EveryWayOutEndsTheProgramWithoutAQuestion) {
  struct TCase {
    const char* way;
    UINT message;
    // Decides first: with it set the program ends through its menu; otherwise `message` tells the
    // title bar's close command from the key.
    bool exitCommand;
  };
  for (const TCase& way : {TCase{"File > Exit", WM_COMMAND, true},
                           TCase{"title-bar close", WM_SYSCOMMAND, false},
                           TCase{"Alt+F4", WM_SYSKEYDOWN, false}}) {
    SCOPED_TRACE(way.way);
    // The first round uses the program that SetUp started. Each round ends its program, so the
    // later ones need a new one.
    if (!program_) Start();
    // For Alt+F4 the message carries bit 29 in lParam, which says that Alt is held down while F4
    // is pressed.
    if (way.exitCommand)
      program_->PickMenuItem(main_, L'f', L'x');
    else if (way.message == WM_SYSCOMMAND)
      Post(main_, WM_SYSCOMMAND, SC_CLOSE);
    else
      Post(main_, WM_SYSKEYDOWN, VK_F4, 1 << 29);
    // A question box would keep the process running, and the wait would not get the exit code 0.
    EXPECT_EQ(program_->WaitForExit(), 0u);
    // Lets go of the ended program, which is what makes the next round start another; after the
    // last round TearDown finds nothing to end.
    program_.reset();
  }
}

}  // namespace
}  // namespace kestrane::test
