#!/usr/bin/env bash
# Fails when the folders of game/ include each other in a circle through their headers, and shows one such circle
# with a header that makes each step. Source files may call each other in circles; headers go one way.
set -euo pipefail
cd "$(dirname "$0")/.."

grep -rH --include='*.h' '^#include "game/[^/"]*/' game | awk -F: '
  {
    split($2, quoted, "\""); split($1, from, "/"); split(quoted[2], to, "/")
    if (from[2] == to[2]) next
    key = from[2] SUBSEP to[2]
    if (!(key in example)) { example[key] = $1 " includes " quoted[2]; edges[from[2]] = edges[from[2]] " " to[2] }
    folders[from[2]]; folders[to[2]]
  }
  # Depth first; a folder on the current path that is reached again closes a circle.
  function visit(folder,    next_folders, count, i, target) {
    state[folder] = 1; path[++depth] = folder
    count = split(edges[folder], next_folders, " ")
    for (i = 1; i <= count; i++) {
      target = next_folders[i]
      if (state[target] == 1) { report(target); exit 1 }
      if (!state[target]) visit(target)
    }
    state[folder] = 2; depth--
  }
  function report(target,    i, start) {
    for (i = 1; i <= depth; i++) if (path[i] == target) start = i
    printf "The folders of game/ include each other in a circle through headers:\n" > "/dev/stderr"
    for (i = start; i <= depth; i++) {
      printf "  %s\n", example[path[i] SUBSEP (i < depth ? path[i + 1] : target)] > "/dev/stderr"
    }
  }
  END { for (folder in folders) if (!state[folder]) visit(folder) }
'
