#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Skyballer developers
# SPDX-License-Identifier: MIT
# Stands in for a test whose tools are missing: a visible skip here, a
# failure in CI (CI=true), where the test command installs every tool.
echo "skipped: this test needs $*, which the test command installs"
[ "${CI:-}" = true ] && exit 1
exit 77
