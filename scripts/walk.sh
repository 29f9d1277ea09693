#!/usr/bin/env bash
# The seeded random walk of keys and menu items through the tax module and the accounts and
# business modules it starts, on demo customers (tests/walk/walker.cpp does the walking inside
# each program). Each seed walks rounds until every one of the three programs has taken KEYS
# steps: a round starts the tax module on a demo customer and leaves it there, or has it start the
# accounts or the business module early on. A walk fails on a crash, a sanitizer's report or a
# hang (no step for TIMEOUT seconds in any of its programs; a dialog waiting for an answer still
# gets keys, so it is none), and prints its seed, the command that walks it again, how many steps
# it took, the last 50 steps with the window each went to, and the report. A seed walks the same
# steps again (the walker's choices come from the seed and the step, and it steps when the
# program is idle); --repeat walks each seed again and says where a run went otherwise.
#
# Usage: scripts/walk.sh [--build DIR] [--plain] [--seed N]... [--from N --count M] [--minutes M]
#                        [--keys K] [--round-keys R] [--timeout S] [--pause MS] [--repeat N]
#                        [--keep] [--go-on] [--through] [--wrap CMD]
#   --build DIR       the build tree (default build): its program folder, the modules under the
#                     sanitizers in walk/program/ (target kvwalkprograms), the plugin
#   --plain           the build's own modules, without the sanitizers
#   --seed N          a seed to walk (again); more than one may be given
#   --from N --count M  the seeds N, N+1, ... N+M-1
#   --minutes M       seeds from --from on (1 unless given) until M minutes have passed
#   --keys K          steps per program per seed (2000)
#   --round-keys R    steps per program run (400)
#   --timeout S       seconds without a step that make a hang (90)
#   --pause MS        milliseconds after each step before the walker looks for idle (0)
#   --repeat N        each seed walked N times; a run whose steps differ from the first's is told
#   --keep            the walk's folder (its log walk.log) kept after a clean walk too
#   --go-on           a failed seed is told and the walk goes on with the next (its folder kept)
#   --through         a failed round is told and its seed goes on with the next round: every
#                     fault of a seed's walk, not only the first
#   --wrap CMD        the tax module started through CMD (say "strace -f -o /tmp/walk.strace")
# The sanitized modules are built by `cmake --build build --target kvwalkprograms` (with
# everything, and a few seeds walked in the suite, under -DKV_WALK_IN_SUITE=ON).
# Exit code 0 when every walk was clean.
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build plain=
seeds=()
from=1 count= minutes=
keys=2000 round_keys=400 timeout=90 pause=0 wrap= repeat=1 keep= go_on= through=
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --plain) plain=1; shift ;;
    --seed) seeds+=("$2"); shift 2 ;;
    --from) from=$2; shift 2 ;;
    --count) count=$2; shift 2 ;;
    --minutes) minutes=$2; shift 2 ;;
    --keys) keys=$2; shift 2 ;;
    --round-keys) round_keys=$2; shift 2 ;;
    --timeout) timeout=$2; shift 2 ;;
    --pause) pause=$2; shift 2 ;;
    --wrap) wrap=$2; shift 2 ;;
    --repeat) repeat=$2; shift 2 ;;
    --keep) keep=1; shift ;;
    --go-on) go_on=1; shift ;;
    --through) through=1; shift ;;
    -h|--help) sed -n '2,/^set -u/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    *) echo "walk.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
build=$(cd "$build" && pwd)
# The walk's programs find nothing on its PATH: the wrapper is named by its full path.
if [ -n "$wrap" ]; then
  w0=$(command -v "${wrap%% *}") || { echo "walk.sh: no ${wrap%% *}" >&2; exit 2; }
  [ "$wrap" = "${wrap%% *}" ] && wrap=$w0 || wrap="$w0 ${wrap#* }"
fi
folder=$build/program
modules=$build/walk/program
[ -n "$plain" ] && modules=$folder
plugin=$build/walkplugins/generic/libkvwalk.so
programs="Kvskat09 kvPr09 Kvvirk09"
for f in $programs; do
  [ -x "$modules/$f" ] || { echo "walk.sh: $modules/$f is not built (target kvwalkprograms)" >&2; exit 2; }
done
for f in "$folder/kvdemo" "$plugin"; do
  [ -e "$f" ] || { echo "walk.sh: $f is not built" >&2; exit 2; }
done
[ -n "$count" ] && for ((s = from; s < from + count; s++)); do seeds+=("$s"); done
[ ${#seeds[@]} -eq 0 ] && [ -z "$minutes" ] && seeds=(1)
sanitized=
ldd "$modules/Kvskat09" | grep -q libasan && sanitized=1
# The programs at the same addresses in every run, where the kernel lets them, and Qt's hashes
# unseeded (QT_HASH_SEED=0): what a program keeps in a set of pointers (Qt's list of windows among
# them) then comes in the same order, and a seed walks the same steps again.
norandom=
setarch "$(uname -m)" -R true 2>/dev/null && norandom="$(command -v setarch) $(uname -m) -R"

# Run by root, the programs would reach every folder of the machine through their folder
# choosers and settings: they run as an unprivileged user that owns only the walk's folders.
drop=
if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null; then
  drop="$(command -v setpriv) --reuid=65534 --regid=65534 --clear-groups --"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/kvwalk.XXXXXX")
[ -n "$drop" ] && chmod 755 "$work"
pg=
cleanup() {
  [ -n "$pg" ] && kill -KILL -- -"$pg" 2>/dev/null
  [ -n "${keep_work:-}" ] || [ -n "$keep" ] || rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The steps of the walk's programs in the log: "PID PROGRAM STEP KIND ..." (PROGRAM empty: all).
step_kinds='^(key|mnemonic|item|click|focus|reject)$'
steps_of() { awk -v p="${2:-}" -v k="$step_kinds" '(p == "" || $2 == p) && $4 ~ k { n++ } END { print n + 0 }' "$1"; }

# What a walk in Dir did, without the process ids and the folder: two runs of a seed that went
# alike give the same.
walked_steps() { awk -v k="$step_kinds" -v d="$1" '$4 ~ k || $4 == "open" { $1 = ""; gsub(d, "DIR"); print }' "$1/walk.log"; }

# The processes of a log that started and neither ended their walk nor exited.
vanished() {
  awk '$4 == "start" { s[$1] = $2 } $4 == "end" || $4 == "exit" { delete s[$1] }
       END { for (p in s) print p, s[p] }' "$1"
}

# The failure, the command that walks it again and the last 50 steps of the program that failed
# (Pid; all of the walk's programs when none is named).
report() {
  local t=$1 seed=$2 why=$3 pid=${4:-}
  keep_work=1
  echo "WALK FAILED: seed $seed: $why"
  echo "after $(steps_of "$t/walk.log") steps: $(steps_of "$t/walk.log" Kvskat09) tax module," \
    "$(steps_of "$t/walk.log" kvPr09) accounts module, $(steps_of "$t/walk.log" Kvvirk09) business module"
  echo "walked again by: scripts/walk.sh --seed $seed --keys $keys --round-keys $round_keys${build_opt}"
  echo "-- the last 50 steps${pid:+ of process $pid} (PID PROGRAM STEP KIND WHAT | the window and focus it went to):"
  if [ -n "$pid" ]; then grep "^$pid " "$t/walk.log" | tail -n 50; else tail -n 50 "$t/walk.log"; fi
  for f in "$t"/san.* ${pid:+"$t/err.$pid"}; do
    [ -e "$f" ] && grep -q "runtime error:\|ERROR: \|Sanitizer" "$f" && { echo "-- $f:"; grep -v "does not support" "$f" | head -c 20000; }
  done
  [ -n "$pid" ] && grep -q "^$pid [^ ]* - crash" "$t/walk.log" && {
    echo "-- the crash:"
    sed -n "/^$pid [^ ]* - crash/,/^[0-9]* [A-Za-z]/p" "$t/walk.log" | head -60 | symbolize
  }
  [ -s "$t/stderr.log" ] && { echo "-- the error output's last lines:"; tail -n 30 "$t/stderr.log"; }
  echo "-- the walk's folder is kept: $t"
}

# A plain build's stack, each frame of the walk's programs with its routine and line where
# addr2line is installed (a return address: the call is the byte before it).
symbolize() {
  local line prog off
  while IFS= read -r line; do
    if [[ $line =~ ^(/[^\(]*/program/([A-Za-z0-9]+))\(\+(0x[0-9a-f]+)\) ]] && command -v addr2line >/dev/null; then
      prog=${BASH_REMATCH[1]} off=${BASH_REMATCH[3]}
      echo "${BASH_REMATCH[2]} $(addr2line -f -C -p -e "$prog" "$(printf '0x%x' $((off - 1)))" 2>/dev/null)"
    else
      echo "$line"
    fi
  done
}

# The stacks of a hung program's threads, where gdb is installed.
stacks() {
  command -v gdb >/dev/null || return 0
  local pid
  for pid in "$@"; do
    echo "-- the stacks of $pid:"
    timeout 60 gdb -p "$pid" -batch -nx -ex "thread apply all bt 30" 2>/dev/null | grep -E "^(#|Thread)" | head -120
  done
}

# One round: the tax module on Customer, walking Round's steps; 0 when clean.
round() {
  local t=$1 seed=$2 r=$3 start=$4 customer=$5
  local size last now rc lines
  : >"$t/stderr.log"
  lines=$(wc -l <"$t/walk.log")
  (
    cd "$t/cwd" &&
    exec setsid env -i HOME="$t/home" XDG_RUNTIME_DIR="$t/run" XDG_CONFIG_HOME="$t/home/.config" \
      LANG=da_DK.UTF-8 PATH="$t/bin" TMPDIR="$t/tmp" QT_QPA_PLATFORM=offscreen QT_HASH_SEED=0 \
      QT_PLUGIN_PATH="$t/plugins" QT_QPA_GENERIC_PLUGINS=kvwalk \
      KV_REGISTRY_DIR="$t/demo/registry" KV_WINDOWS_DIR="$t/demo/windows" KV_DESKTOP_DIR="$t/demo/desktop" \
      CUPS_SERVER="$t/no-cups.sock" \
      KV_WALK_SEED="$((seed * 1000 + r))" KV_WALK_KEYS="$round_keys" KV_WALK_LOG="$t/walk.log" \
      KV_WALK_START="$start" KV_WALK_PAUSE="$pause" KV_WALK_ERRDIR="$t" \
      ASAN_OPTIONS="$asan_options" UBSAN_OPTIONS="$ubsan_options" \
      $norandom $wrap $drop "$t/program/Kvskat09" /O=DEM "/K=$t/demo/2009/$customer" /W=4 2>>"$t/stderr.log" >/dev/null
  ) &
  pg=$!
  last=$(date +%s); size=$(stat -c %s "$t/walk.log")
  rc=
  # Until the tax module has ended and every module it started with it (one may walk on after
  # the tax module's own steps are used up).
  while :; do
    if [ -z "$rc" ] && { [ ! -e "/proc/$pg" ] || [ "$(awk '{print $3}' "/proc/$pg/stat" 2>/dev/null)" = Z ]; }; then
      wait "$pg"; rc=$?
    fi
    [ -n "$rc" ] && ! pgrep -g "$pg" >/dev/null && break
    if grep -q "^[0-9]* [^ ]* [0-9]* idle stuck" <(sed -n "$((lines + 1)),\$p" "$t/walk.log"); then
      kill -KILL -- -"$pg" 2>/dev/null; [ -z "$rc" ] && { wait "$pg" 2>/dev/null; rc=0; }
      break
    fi
    sleep 0.5
    now=$(stat -c %s "$t/walk.log")
    if [ "$now" != "$size" ]; then
      size=$now; last=$(date +%s)
    elif [ $(($(date +%s) - last)) -ge "$timeout" ]; then
      report "$t" "$seed" "a hang: no step in ${timeout} s (round $r)"
      # shellcheck disable=SC2046
      stacks $(vanished "$t/walk.log" | awk '{print $1}')
      kill -KILL -- -"$pg" 2>/dev/null; wait "$pg" 2>/dev/null; pg=
      return 1
    fi
  done
  pg=
  if ! grep -q "^[0-9]* Kvskat09 0 start" <(sed -n "$((lines + 1)),\$p" "$t/walk.log"); then
    report "$t" "$seed" "the tax module did not start or did not load the walk (round $r, exit code $rc)"; return 1
  fi
  local san
  san=$(ls "$t"/san.* 2>/dev/null | head -1)
  [ -z "$san" ] && san=$(grep -l "runtime error:\|ERROR: AddressSanitizer\|ERROR: LeakSanitizer" "$t"/err.* 2>/dev/null | head -1)
  if [ -n "$san" ]; then
    report "$t" "$seed" "a sanitizer's report (round $r)" "${san##*.}"; return 1
  fi
  # This round's lines: an earlier round's fault was told with it.
  sed -n "$((lines + 1)),\$p" "$t/walk.log" >"$t/round.log"
  san=$(awk '$4 == "idle" && $5 == "stuck" { print $1; exit }' "$t/round.log")
  if [ -n "$san" ]; then
    report "$t" "$seed" "a program showed no window for a minute (round $r)" "$san"; return 1
  fi
  san=$(awk '$4 == "crash" { print $1; exit }' "$t/round.log")
  if [ -n "$san" ]; then
    report "$t" "$seed" "a crash (round $r)" "$san"; return 1
  fi
  rm -f "$t"/err.*
  if [ $rc -gt 128 ]; then
    report "$t" "$seed" "the tax module died of signal $((rc - 128)) (round $r)" \
      "$(awk '$2 == "Kvskat09" && $4 == "start" { p = $1 } END { print p }' "$t/walk.log")"
    return 1
  fi
  # The tax module's own end may be a plain exit; a module it started must end its walk or exit.
  local gone
  gone=$(vanished "$t/round.log" | awk '$2 != "Kvskat09"')
  if [ -n "$gone" ]; then
    report "$t" "$seed" "a program ended without exiting (round $r): $gone" "${gone%% *}"; return 1
  fi
  return 0
}

# One seed's walk in a folder of its own (Dir); 0 when clean.
walk_seed() {
  local seed=$1 t=$2 r=0 customers c tax acc bus start faults=0
  mkdir -p "$t/home" "$t/run" "$t/bin" "$t/tmp" "$t/cwd"
  chmod 700 "$t/run"
  : >"$t/walk.log"
  # Only what a sanitizer's report is read with: no printer command, office program, mail or
  # browser is found from the walk.
  for tool in addr2line llvm-symbolizer; do
    command -v "$tool" >/dev/null && ln -s "$(command -v "$tool")" "$t/bin/$tool"
  done
  # A program folder of the walk's own, which a setting changed in the walk cannot leave behind:
  # the build's, with the modules walked.
  mkdir "$t/program"
  for f in "$folder"/*; do
    case " $programs " in *" $(basename "$f") "*) continue ;; esac
    cp -r "$f" "$t/program/"
  done
  for f in $programs; do cp "$modules/$f" "$t/program/$f"; done
  # The walker beside them, where the unprivileged user can read it whatever the build's folder.
  mkdir -p "$t/plugins/generic" && cp "$plugin" "$t/plugins/generic/"
  KV_REGISTRY_DIR="$t/demo/registry" KV_WINDOWS_DIR="$t/demo/windows" HOME="$t/home" QT_QPA_PLATFORM=offscreen \
    "$t/program/kvdemo" "$t/demo" >"$t/demo.log" 2>&1 ||
    { echo "kvdemo failed:"; cat "$t/demo.log"; keep_work=1; return 1; }
  customers=($(cd "$t/demo/2009" && ls ./*.9D1 | sed 's|^\./||' | sort))
  [ ${#customers[@]} -gt 0 ] || { echo "kvdemo made no customer"; return 1; }
  # The program folder stays the build's, only read.
  [ -n "$drop" ] && chown 65534:65534 "$t" && chown -R 65534:65534 "$t/home" "$t/run" "$t/tmp" "$t/cwd" "$t/demo" "$t/walk.log"
  while :; do
    tax=$(steps_of "$t/walk.log" Kvskat09)
    acc=$(steps_of "$t/walk.log" kvPr09)
    bus=$(steps_of "$t/walk.log" Kvvirk09)
    [ "$tax" -ge "$keys" ] && [ "$acc" -ge "$keys" ] && [ "$bus" -ge "$keys" ] && break
    # The program that is furthest behind gets the round; a module that never starts ends the
    # walk after a bounded number of rounds.
    if [ "$acc" -lt "$keys" ] && { [ "$acc" -le "$bus" ] || [ "$bus" -ge "$keys" ]; }; then start="Start Regnskabsmodul"
    elif [ "$bus" -lt "$keys" ]; then start="Start Virksomhedsmodul"
    else start=
    fi
    [ $((r % 4)) -eq 3 ] && [ "$tax" -lt "$keys" ] && start=
    c=${customers[$(((seed * 7 + r) % ${#customers[@]}))]}
    if ! round "$t" "$seed" "$r" "$start" "$c"; then
      [ -z "$through" ] && return 1
      faults=$((faults + 1))
      rm -f "$t"/san.* "$t"/err.*
    fi
    r=$((r + 1))
    if [ $r -ge $((keys / round_keys * 8 + 8)) ]; then
      echo "seed $seed: after $r rounds only $tax tax module, $acc accounts and $bus business module steps"
      keep_work=1
      return 1
    fi
  done
  if [ "$faults" -gt 0 ]; then
    echo "seed $seed: $faults failed round(s) in $r rounds, $tax tax module, $acc accounts module, $bus business module steps"
    return 1
  fi
  echo "seed $seed clean: $tax tax module, $acc accounts module, $bus business module steps in $r rounds"
  total_steps=$((total_steps + tax + acc + bus))
  return 0
}

# A later run of a seed against its first: the same steps, or where it went otherwise.
compare_runs() {
  local seed=$1 first=$2 run=$3 later=$4 line
  if cmp -s <(walked_steps "$first") <(walked_steps "$later"); then
    echo "seed $seed run $run: the same $(steps_of "$later/walk.log") steps as run 1"
    return
  fi
  line=$(cmp <(walked_steps "$first") <(walked_steps "$later") 2>&1 | awk '{ print $NF; exit }')
  echo "seed $seed run $run: went otherwise than run 1 from line $line of the steps:"
  diff <(walked_steps "$first") <(walked_steps "$later") | head -n 6
}

if [ -n "$sanitized" ]; then
  # No leak check: each program ends by _exit when its steps are used up, so no check would see
  # a whole run, and Qt's and fontconfig's caches live to the end (the memcheck tests look for
  # leaks). An abort (a failed check, an exception nothing takes) is reported with its stack too.
  asan_options="detect_leaks=0:handle_abort=1:abort_on_error=0:log_path=__T__/san.asan:print_stacktrace=1"
  # Its own reports go to the error output (log_path is not heeded for them): the walker sends
  # each program's to a file of its own.
  ubsan_options="halt_on_error=1:print_stacktrace=1"
else
  asan_options= ubsan_options=
fi
build_opt=
[ "$build" != "$here/build" ] && build_opt=" --build $build"
[ -n "$plain" ] && build_opt="$build_opt --plain"

total_steps=0 walked=0 failed=0
began=$(date +%s)
next=$from
while :; do
  if [ ${#seeds[@]} -gt 0 ]; then
    seed=${seeds[0]}; seeds=("${seeds[@]:1}")
  elif [ -n "$minutes" ] && [ $(($(date +%s) - began)) -lt $((minutes * 60)) ]; then
    seed=$next; next=$((next + 1))
  else
    break
  fi
  ok=1
  for ((run = 1; run <= repeat; run++)); do
    t=$work/seed$seed
    [ "$run" -gt 1 ] && t=$t.run$run
    base_asan=$asan_options base_ubsan=$ubsan_options
    asan_options=${base_asan//__T__/$t} ubsan_options=${base_ubsan//__T__/$t}
    walk_seed "$seed" "$t" || { failed=$((failed + 1)); ok=; }
    asan_options=$base_asan ubsan_options=$base_ubsan
    walked=$((walked + 1))
    [ -z "$ok" ] && break
    [ "$run" -gt 1 ] && compare_runs "$seed" "$work/seed$seed" "$run" "$t"
    [ "$run" -gt 1 ] && [ -z "$keep" ] && rm -rf "$t"
  done
  [ -z "$ok" ] && [ -z "$go_on" ] && break
  [ -n "$ok" ] && [ -z "$keep" ] && rm -rf "$work/seed$seed"
done
[ -n "$keep" ] && echo "the walk's folder is kept: $work"
echo "walked $walked seed run(s), $total_steps clean steps, $failed failed"
[ $failed -eq 0 ]
