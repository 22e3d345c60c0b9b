#!/bin/sh
# Installs the suite into an empty prefix and checks that the programs land
# in bin/ with the README and the guides under share/doc/, that the installed ORBFIX
# finds its PDF writer under lib/, and that the installed menu
# starts the installed programs, from its own bin/ and nowhere else.
#
#   installed_suite.sh CMAKE BUILD_DIR PREFIX REGISTRY
set -eu
fail() { echo "installed_suite: $*" >&2; exit 1; }
cmake=$1 build=$2 prefix=$3 registry=$4
rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

programs=$(sed -n 's/^{"\([A-Z]*\)",.*/\1/p' "$registry")
[ -n "$programs" ] || fail "no program in $registry"
for program in $programs; do
  [ -x "$prefix/bin/$program" ] || fail "$program is not in bin/"
  gzip -t "$prefix/share/man/man1/$program.1.gz" 2>/dev/null || fail "$program has no share/man/man1/$program.1.gz"
done
[ -f "$prefix/share/doc/orbsuite/README.md" ] || fail "no README under share/doc/orbsuite/"
# The guides the README leads to, and the sheet it shows, beside it as in the checkout.
for doc in user-guide.md orbfix-reference.md developer-guide.md install.md accuracy.md performance.md reliability.md \
  fix-sheet.png; do
  [ -f "$prefix/share/doc/orbsuite/docs/$doc" ] || fail "no docs/$doc under share/doc/orbsuite/"
done
[ ! -e "$prefix/share/doc/orbsuite/docs/man" ] || fail "the manual pages' sources are installed among the docs"

# The installed ORBFIX opens the installed PDF writer: a day of printed
# pages, from the prefix alone.
writer=
for f in "$prefix"/lib*/orbsuite/orbfix_pdf.so "$prefix"/lib/*/orbsuite/orbfix_pdf.so; do [ -f "$f" ] && writer=$f; done
[ -n "$writer" ] || fail "no PDF writer under lib/orbsuite/"
env -u ORBFIX_PDF_MODULE "$prefix/bin/ORBFIX" --pages 2024-06-01 --days 1 --pdf "$prefix/day.pdf" >/dev/null ||
  fail "the installed ORBFIX could not print a day's pages"
[ "$(head -c 5 "$prefix/day.pdf")" = "%PDF-" ] || fail "the installed ORBFIX wrote no PDF"
rm -f "$prefix/day.pdf"

# The bar down one item and Enter: the menu hands over to ORBPACE, whose
# first screen ends the plain-text output when the input ends.
cd "$prefix"
out=$(printf 'P\r' | "$prefix/bin/ORBHUB" 2>&1 || true)
case "$out" in
  *"Please make a selection"*) ;;
  *) fail "the installed menu did not start ORBPACE: $out" ;;
esac
# With another program installed in ORBPACE's place the menu starts that
# one: ORBPACE is taken from the installed bin/, not from the build.
cp "$prefix/bin/ORBARC" "$prefix/bin/ORBPACE"
out=$(printf 'P\r' | "$prefix/bin/ORBHUB" 2>&1 || true)
case "$out" in
  *"This program computes great circle course and distance."*) ;;
  *) fail "the installed menu did not start the ORBPACE of its bin/: $out" ;;
esac

# The launcher makes the data folder under XDG_DATA_HOME (or HOME), starts
# the installed menu in it, and gives one line of reason when it cannot.
[ -x "$prefix/bin/orbsuite" ] || fail "the launcher orbsuite is not in bin/"
gzip -t "$prefix/share/man/man1/orbsuite.1.gz" 2>/dev/null || fail "orbsuite has no manual page"
home="$prefix/home"
mkdir -p "$home"
out=$(cd / && printf 'P\r' | HOME="$home" XDG_DATA_HOME= "$prefix/bin/orbsuite" 2>&1 || true)
case "$out" in
  *"in $home/.local/share/orbsuite"*"This program computes great circle"*) ;;
  *) fail "the launcher did not make its data folder and start the menu: $out" ;;
esac
[ -d "$home/.local/share/orbsuite" ] || fail "no data folder $home/.local/share/orbsuite"
out=$(printf 'P\r' | HOME=/nowhere XDG_DATA_HOME="$home/xdg" "$prefix/bin/orbsuite" 2>&1 || true)
[ -d "$home/xdg/orbsuite" ] || fail "XDG_DATA_HOME is not where the data folder is made: $out"
for case_ in "HOME=/dev/null:/dev/null is not a folder" "HOME=:neither HOME nor XDG_DATA_HOME is set"; do
  setting=${case_%%:*} why=${case_#*:}
  status=0
  out=$(env "$setting" XDG_DATA_HOME= "$prefix/bin/orbsuite" </dev/null 2>&1) || status=$?
  [ "$status" -eq 1 ] || fail "orbsuite with $setting: status $status"
  [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "orbsuite with $setting: not one line: $out"
  case "$out" in "orbsuite: "*"$why"*) ;; *) fail "orbsuite with $setting: $out" ;; esac
done
if [ "$(id -u)" -ne 0 ]; then
  mkdir -p "$home/locked" && chmod a-w "$home/locked"
  out=$(HOME="$home/locked" XDG_DATA_HOME= "$prefix/bin/orbsuite" </dev/null 2>&1) || true
  case "$out" in "orbsuite: "*"is not writable") ;; *) fail "orbsuite with a read-only HOME: $out" ;; esac
  chmod u+w "$home/locked"
fi
out=$("$prefix/bin/orbsuite" --version) || fail "orbsuite --version failed"
[ "${out#orbsuite (orbsuite) }" != "$out" ] || fail "orbsuite --version printed: $out"
echo "installed_suite: ok"
