#!/usr/bin/env bash
# private-apt.sh TYPE RELEASE ARGUMENT...
#
# Runs apt-get on a release's packages (TYPE deb) or sources (deb-src), from the archives that the
# machine takes bookworm from. It has an apt state of its own: the machine's stays as it is.
set -euo pipefail

state=$(mktemp -d)
trap 'rm -rf "$state"' EXIT
mkdir -p "$state"/{sources,lists/partial,cache}

apt-get indextargets --no-release-info --format "$1 \$(REPO_URI) $2 main" \
    'Created-By: Packages' 'Release: bookworm' 'Component: main' | sort -u >"$state/sources/debian.list"
apt=(apt-get -o "Dir::Etc::SourceParts=$state/sources" -o Dir::Etc::SourceList=/dev/null
    -o "Dir::State::Lists=$state/lists" -o "Dir::Cache=$state/cache" -o APT::Sandbox::User=root)
"${apt[@]}" update
"${apt[@]}" "${@:3}"
