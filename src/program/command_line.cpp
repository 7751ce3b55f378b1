/*
 * Splits the command line into tokens, stores file names, options and measure limit in the Run,
 * and starts the conversion. RunProgram is the outer shell: it creates the Run, calls commandX and
 * turns a Stop or lack of memory into a message and an exit status. commandX first checks for a
 * usage request, then lets Filenames and Stripfilename fill the Run before InOut reads it. Tokens
 * are taken strictly in order, each search starting at the position the previous one left.
 */
#include "program/command_line.h"

#include <memory>
#include <new>

#include "program/driver.h"
#include "frame/errors.h"

namespace fermino {

namespace {

// Assigns a token to a text, refusing one that does not fit.
template <int N>
void TakeToken(const std::string& token, Text<N>& t, const char* what) {
  // Text assignment would cut a long token without notice, and a cut file name could point to a
  // different file.
  if (static_cast<int>(token.size()) > N - 1) {
    Refuse(std::string(what) + " longer than " + std::to_string(N - 1) + " characters");
  }
  t = token;
}

// The program path, the first token; one in double quotes counts as one
// token.
void ProgramPath(std::string_view comline, std::string& token, int32_t& pos) {
  if (!comline.empty() && comline[0] == '"') {
    const auto close = comline.find('"', 1);
    token = std::string(comline.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    // For "/my dir/f" in quotes the closing quote is at index 10 and pos becomes 11. Without a
    // closing quote the rest of the line is the path, and no tokens remain.
    pos = close == std::string_view::npos ? static_cast<int32_t>(comline.size()) : static_cast<int32_t>(close + 1);
  } else {
    FindToken(comline, token, pos);
  }
}

// Whether the command line asks for the usage: no input or no output name,
// or a call for help in place of the input name.
bool AsksForUsage(std::string_view comline) {
  // A trial run with its own position and unbounded strings: nothing is stored in the Run or
  // refused for length.
  int32_t pos = 0;
  std::string token, input, output;
  ProgramPath(comline, token, pos);
  FindToken(comline, input, pos);
  FindToken(comline, output, pos);
  return input.empty() || output.empty() || input == "-h" || input == "--help";
}

}  // namespace

bool IsSep(char c) { return c == ' ' || c == '"' || c == ','; }

void FindToken(std::string_view s, std::string& t, int32_t& pos) {
  s = UpToZero(s);
  const int32_t len = static_cast<int32_t>(s.size());
  // A run of separators counts as one, so an empty token cannot be given between two commas. The
  // skip stops on the last character; if that is a separator too, the token comes out empty, and
  // so does every later one.
  if (pos < len && IsSep(s[pos])) {
    while (pos < len && IsSep(s[pos]) && pos != len - 1) ++pos;
  }
  t.clear();
  while (pos < len && !IsSep(s[pos])) t.push_back(s[pos++]);
}

void OutSet(Run& run, SmallSet s) {
  for (int32_t i = 0; i <= 31; ++i) {
    if (In(i, s)) {
      run.con.Int(i, 5);
      run.con.String("|");
    }
  }
}

void SetOutput(Run& run) {
  // The index of a letter is its bit in outputset: P is 0, D is 1, V is 2. The order must
  // therefore agree with the kOption constants used to test the set.
  static constexpr std::string_view kLetters = "PDVALSTGX";
  for (int i = 0; i < run.outputcont.length(); ++i) {
    const auto bit = kLetters.find(run.outputcont[i]);
    if (bit == std::string_view::npos) {
      // An unknown letter is only reported; the remaining letters still take effect.
      run.con.String(" option not implemented.");
    } else {
      Incl(run.outputset, static_cast<int32_t>(bit));
    }
  }
  OutSet(run, run.outputset);
}

void Filenames(Run& run, std::string_view comline, Text<128>& infilename, Text<128>& outfilename,
               Text<16>& outputcontrol) {
  Console& con = run.con;
  int32_t pos = 0;
  std::string token;
  ProgramPath(comline, token, pos);
  // Only the length check has an effect here, as the input name overwrites infilename next.
  TakeToken(token, infilename, "program path");
  FindToken(comline, token, pos);
  TakeToken(token, infilename, "input file name");
  con.Ln();
  con.String(infilename);
  con.Ln();
  FindToken(comline, token, pos);
  TakeToken(token, outfilename, "output file name");
  con.String(outfilename);
  con.Ln();
  con.String("outputcontrol : ");
  Text<16> output;
  // Options cannot be left out when a limit is given: in "fermino a b 20" the 20 is taken as the
  // option token, and the limit becomes 0.
  FindToken(comline, token, pos);
  TakeToken(token, output, "option token");
  Upper(output, outputcontrol);
  con.String(outputcontrol);
  // SetOutput reads run.outputcont, not the parameter, so the caller must pass that very member as
  // outputcontrol, and Upper must have filled it before.
  SetOutput(run);
  run.voutput = In(kOptionV, run.outputset);
  FindToken(comline, token, pos);
  TakeToken(token, output, "measure limit");
  StrToInt(output, run.uptomeasure);
  con.Ln();
  con.String("upper limit of measures : ");
  con.Int(run.uptomeasure, 5);
}

void Stripfilename(Run& run, std::string_view sin, Text<64>& sout) {
  sin = UpToZero(sin);
  int32_t i = static_cast<int32_t>(sin.size());
  // For "out/x.pmx" i stops at 3 and the prefix is "out/". Without a separator, or with an empty
  // name, i ends at -1 and the prefix is empty.
  do {
    --i;
  } while (i >= 0 && sin[i] != '/' && sin[i] != '\\');
  // A name without a directory gets an empty prefix: the working directory.
  if (i + 1 > Text<64>::capacity - 1) Refuse("directory of the output file longer than 63 characters");
  sout = sin.substr(0, static_cast<size_t>(i + 1));
  run.con.Ln();
  run.con.String(sin);
  run.con.Ln();
  run.con.String(sout);
}

int commandX(Run& run) {
  Console& con = run.con;
  con.String("fermino: MusicXML to PMX converter");
  con.Ln();
  if (AsksForUsage(run.comline)) {
    con.String("usage: fermino INPUT OUTPUT [OPTIONS] [MEASURES]");
    con.Ln();
    con.String("OPTIONS: one token of the letters P D V A L S T G X, in any case (README.md says what each does)");
    return kExitCapacity;
  }
  con.String(run.comline);
  con.Ln();
  Filenames(run, run.comline, run.in, run.out, run.outputcont);
  Stripfilename(run, run.out, run.sout);
  // Equal lengths mean that the prefix is the whole name, as with "out/", so no file name follows.
  if (run.sout.length() == run.out.length()) Refuse("no output file name given (a name after the directory is needed)");
  return InOut(run, run.in, run.out);
}

int RunProgram(Console& con, const std::string& commandLine, const std::string& programDir,
               bool endsProcess) {
  int status = kExitDone;
  try {
    auto run = std::make_unique<Run>(con);
    run->programDir = programDir;
    try {
      // commandX is not reached in this case, so the banner is printed here.
      if (commandLine.size() > 254) {
        con.String("fermino: MusicXML to PMX converter");
        con.Ln();
        Refuse("command line longer than 254 characters");
      }
      run->comline = commandLine;
      status = commandX(*run);
    } catch (const Stop& stop) {
      // A Stop without text ends the run silently, with just its status.
      if (stop.what()[0] != '\0') {
        con.Ln();
        con.String(stop.what());
        con.Ln();
      }
      status = stop.status();
    }
    // Every file is written or removed by now; nothing is left to do on the way out.
    if (endsProcess) (void)run.release();
  } catch (const std::bad_alloc&) {
    // Unwinding has already destroyed the Run, so its memory is free again when this message is
    // printed.
    con.Ln();
    con.String("out of memory");
    con.Ln();
    status = kExitFileProblem;
  }
  con.Flush();
  return status;
}

}  // namespace fermino
