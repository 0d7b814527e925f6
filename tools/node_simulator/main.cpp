// Plays the nodes of an installation for rehearsals and shell tests of the
// designer; kUsage below says how (rivo-node-sim --help prints it).

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "node_simulator.h"
#include "platform/text_file.h"

namespace {

// Printed verbatim to stdout by --help. The exit statuses it lists match what main passes to Fail:
// 2 for every argument or node-line fault, and 1 when the simulator's Start fails.
constexpr const char* kUsage = R"(Usage: rivo-node-sim [--root DIR] [--log FILE] [--for SECONDS]
                     [--node LINE]... [--config FILE]...
       rivo-node-sim --help

Plays the nodes of an installation on 127.x.x.x addresses, for rehearsals and
tests of rivo-designer. Run it inside a private network namespace
(tests/support/in_netns.sh) together with the designer.

Options:
  --node LINE     one node, described by a node line (below); may be repeated
  --config FILE   node lines from a file, one per line; blank lines and lines
                  starting with "#" are skipped; may be repeated
  --root DIR      where each node keeps the files it receives and serves, in
                  DIR/<address>/ (default: in memory only)
  --log FILE      one JSON line per datagram any node receives
  --for SECONDS   end after that long (default: run until SIGTERM or SIGINT)
  --help          print this help and exit

A node line is blank-separated key=value pairs; "%20" in a value is a blank:
  kind=KIND       encoder, decoder, kvm, relay or panel (required)
  ip=ADDR         the node's address, 127.x.x.x but not 127.0.0.1 (required)
  name=TEXT       the name it reports (default: kind-lastoctet)
  model=TEXT      output nodes: the model it reports
  role=TEXT       output nodes: the role it reports (panels default to C)
  tag=TEXT        output nodes: the tag it reports (default 0)
  assignment=N    output nodes: the assignment it reports (default -1)
  id=TEXT         encoders: the device id ("DEVKD0004..." has four channels)
  ack=MODE        how it answers an upload: ok, refuse or silent (default ok)
  loss=PERCENT    share of the download packets it serves that are dropped
  serve=MODE      on, or silent to serve no downloads (default on)
  wrong_total=N   served packets claim N packets more than the file has
  discovery=MODE  on, or off to answer no search (default on)
  reply=TEXT      the answer to a search, verbatim, instead of its own

Prints "ready" once every node's sockets are bound.
Exit status: 0 done, 1 a socket or file could not be opened, 2 bad usage (an
unknown option or a faulty node line).
)";

// Written only by OnStopSignal and polled by the main loop every 20 ms; a volatile
// std::sig_atomic_t is the kind of object the language lets a signal handler write.
volatile std::sig_atomic_t g_stop_signal = 0;

// Does nothing but raise the flag, so the handler stays within what a signal handler may do; the
// main loop sees it after at most one sleep.
void OnStopSignal(int) {
  g_stop_signal = 1;
}

// Prints the message with the program's prefix on stderr and hands back `code`, so callers can
// write return Fail(...).
int Fail(int code, const std::string& message) {
  std::fprintf(stderr, "rivo-node-sim: %s\n", message.c_str());
  return code;
}

// On a fault, options is left unchanged and error gets `where` (an option number or a file line)
// in front of the parser's reason, e.g. "--node 2: missing ip=". `error` must not be null.
bool AddNode(const std::string& line, const std::string& where,
             rivo::sim::SimulatorOptions& options, std::string* error) {
  std::string why;
  std::optional<rivo::sim::SimulatedNode> node = rivo::sim::ParseNodeLine(line, &why);
  if (!node) {
    *error = where + ": " + why;
    return false;
  }
  options.nodes.push_back(std::move(*node));
  return true;
}

// Stops at the first faulty line: nodes from earlier lines stay in options, and main then exits
// with status 2 anyway.
bool AddConfigFile(const std::string& path, rivo::sim::SimulatorOptions& options,
                   std::string* error) {
  auto lines = rivo::ReadTextLines(path);
  if (!lines) {
    *error = "cannot read " + rivo::DescribeFileError(lines.error());
    return false;
  }
  for (size_t i = 0; i < lines->size(); ++i) {
    const std::string& line = (*lines)[i];
    // Skips lines that are empty, hold only blanks and tabs, or start with "#" after leading
    // blanks; line numbers in messages count from 1.
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    if (!AddNode(line, path + " line " + std::to_string(i + 1), options, error)) return false;
  }
  return true;
}

// Accepts text that strtod reads to its end, such as "1.5" or "0". Rejects empty text, trailing
// characters ("5s") and negatives; NaN is rejected too, because !(seconds >= 0) is true for it.
std::optional<double> ParseSeconds(const std::string& text) {
  char* end = nullptr;
  double seconds = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || !(seconds >= 0)) return std::nullopt;
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  rivo::sim::SimulatorOptions options;
  std::optional<double> run_for;
  // Counts --node options, so a fault names which one is faulty.
  int node_options = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // When an option that needs a value is the last argument, it misses its branch below and
    // reaches the "needs a value" branch.
    const bool has_value = i + 1 < argc;
    std::string error;
    // Exits at once, even after other options were read; a fault in an earlier argument has
    // already returned 2.
    if (arg == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (arg == "--root" && has_value) {
      options.root = argv[++i];
    } else if (arg == "--log" && has_value) {
      options.log_path = argv[++i];
    } else if (arg == "--node" && has_value) {
      ++node_options;
      if (!AddNode(argv[++i], "--node " + std::to_string(node_options), options, &error))
        return Fail(2, error);
    } else if (arg == "--config" && has_value) {
      if (!AddConfigFile(argv[++i], options, &error)) return Fail(2, error);
    } else if (arg == "--for" && has_value) {
      run_for = ParseSeconds(argv[++i]);
      if (!run_for)
        return Fail(2, "--for needs a number of seconds, not \"" + std::string(argv[i]) + "\"");
    } else if (arg == "--root" || arg == "--log" || arg == "--node" || arg == "--config" ||
               arg == "--for") {
      // Reached only when a known option is the last argument, since with a value it would have
      // matched above.
      return Fail(2, arg + " needs a value");
    } else {
      return Fail(2, "unknown option \"" + arg + "\" (try --help)");
    }
  }
  // Checked after every argument is read, so --node and --config can be mixed in any order. Each
  // line was checked on its own as it was read; the whole list is checked here.
  if (options.nodes.empty()) return Fail(2, "no nodes given (--node LINE or --config FILE)");
  std::string error;
  if (!rivo::sim::CheckNodeList(options.nodes, &error)) return Fail(2, error);

  // The handlers are installed only once the arguments are valid and before Start, so a signal
  // during the run ends the loop and Stop still runs.
  std::signal(SIGTERM, OnStopSignal);
  std::signal(SIGINT, OnStopSignal);

  // The options are moved into the simulator and are not used after this.
  rivo::sim::NodeSimulator simulator(std::move(options));
  if (!simulator.Start(&error)) return Fail(1, error);
  // Printed only after Start succeeded. The flush matters because stdout to a pipe is
  // block-buffered, and a script waiting for "ready" would otherwise not see it.
  std::printf("ready\n");
  std::fflush(stdout);

  using Clock = std::chrono::steady_clock;
  // --for 2.5 becomes 2.5 s in the clock's ticks. Without --for the deadline is the clock's
  // maximum, so only a signal ends the loop.
  const auto deadline = run_for ? Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double>(*run_for))
                                : Clock::time_point::max();
  while (g_stop_signal == 0 && Clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // Stopping by a signal and stopping at the deadline both end here with status 0.
  simulator.Stop();
  return 0;
}
