#!/usr/bin/env bash
# Checks a Debian machine-readable copyright file (format 1.0): its header, its paragraphs and its licences.
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The header names the format; every Files paragraph has Files, Copyright and License; "Files: *"
# comes first and is licensed under LICENSE; each licence named without its text is given by a
# stand-alone License paragraph. Prints every fault; exits 1 if there is one.
# Usage: check_copyright.sh COPYRIGHT_FILE LICENSE_NAME
set -euo pipefail
file=${1:?usage: check_copyright.sh COPYRIGHT_FILE LICENSE_NAME}
licence=${2:?usage: check_copyright.sh COPYRIGHT_FILE LICENSE_NAME}

awk -v want="$licence" '
  function fault(text) { print "FAIL: " FILENAME ": " text; faults++ }
  # Ends a paragraph: checks what it held.
  function close_paragraph() {
    if (!fields) return
    paragraphs++
    if (paragraphs == 1) {
      if (format != "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
        fault("the header does not name format 1.0 (Format: " format ")")
    } else if (files != "") {
      if (copyright == "") fault("Files: " files " has no Copyright")
      if (lic == "") fault("Files: " files " has no License")
      else if (!lic_text) used[lic] = 1
      if (++file_paragraphs == 1 && (files != "*" || lic != want))
        fault("the first Files paragraph is \"" files "\" under \"" lic "\", not \"*\" under " want)
    } else if (lic != "") {
      if (!lic_text) fault("the License paragraph of " lic " holds no text")
      given[lic] = 1
    } else {
      fault("paragraph " paragraphs " is neither Files nor License")
    }
    fields = 0; format = files = copyright = lic = ""; lic_text = 0; field = ""
  }
  /^[ \t]*$/ { close_paragraph(); next }
  /^[ \t]/ { if (field == "") fault("line " FNR ": a continuation line without a field"); else if (field == "license") lic_text = 1; next }
  /^[A-Za-z-]+:/ {
    fields++
    name = tolower(substr($0, 1, index($0, ":") - 1))
    value = substr($0, index($0, ":") + 1); sub(/^[ \t]+/, "", value); sub(/[ \t]+$/, "", value)
    field = name
    if (name == "format") format = value
    else if (name == "files") files = value
    else if (name == "copyright") copyright = value
    else if (name == "license") lic = value
    next
  }
  { fault("line " FNR ": neither a field nor a continuation: " $0) }
  END {
    close_paragraph()
    if (file_paragraphs == 0) fault("no Files paragraph")
    for (name in used) if (!(name in given)) fault("the licence " name " is named but its text is given nowhere")
    exit faults > 0
  }
' "$file"
