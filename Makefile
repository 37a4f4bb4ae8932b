# SPDX-FileCopyrightText: 2026 Zelmora project team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Lekarium: `make run` and `make test` do all the set-up on a fresh Debian 12.
#
# Each build variant is declared once, in CMakePresets.json (`cmake
# --list-presets` names them): a configure, a build and a test preset and the
# workflow that runs the three, in build-<variant>/ (the make test build in
# build/).  This file installs what a variant needs, runs its three steps and
# what must run outside ctest.  The configure step runs every time, so that a
# changed BUILD_TYPE or CMAKE_FLAGS takes effect (with nothing changed it takes
# about a second); without them, `cmake --workflow --preset NAME` runs the
# same three steps.  The build directories are the presets' own.
BUILD_DIR   := build
BENCH_DIR   := build-bench
FUZZ_DIR    := build-fuzz
BUILD_TYPE  ?= RelWithDebInfo
JOBS        ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
# make fuzz: seconds per target, extra libFuzzer flags (e.g. -fork=8).
FUZZ_SECONDS ?= 60
FUZZ_FLAGS   ?=
# make monkey: user actions over both windows, and the random seed.
ACTIONS     ?= 100000
SEED        ?= 20250611
# What the sanitizers do on a report in a fuzz target: stop at once, with a
# stack trace (the sanitize test preset sets the same for the suite).
FUZZ_ENV    := ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The screen the form tests run on (tests/CMakeLists.txt writes it), for the
# windows that make monkey and make screenshots open.
SCREEN      := QT_QPA_PLATFORM=offscreen:configfile=$(CURDIR)/$(BUILD_DIR)/tests/screen-1280x1024.json

.PHONY: all deps configure build run test test-orca-page test-O0 test-sanitize test-softext test-arm64 test-ld64 test-wasm \
        bench-softext fuzz fuzz-deps monkey long-input screenshots package test-package bench bench-build \
        bench-peers web web-test-deps test-web test-web-servers web-screenshots bench-web test-atspi test-orca clean

all: build

deps:
	@./scripts/install-deps

# The configure, build and test steps of the preset $(1); $(2) are settings
# of its own on top of the preset's.
configure-preset = cmake --preset $(1) $(2) $(CMAKE_FLAGS)
build-preset     = cmake --build --preset $(1) -j $(JOBS)
test-preset      = ctest --preset $(1) -j $(JOBS)
define workflow
	$(call configure-preset,$(1),$(2))
	$(call build-preset,$(1))
	$(call test-preset,$(1))
endef

configure: deps
	$(call configure-preset,default,-DCMAKE_BUILD_TYPE=$(BUILD_TYPE))

build: configure
	$(call build-preset,default)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	    echo "make run: no display (set DISPLAY or WAYLAND_DISPLAY to start the window)" >&2; exit 1; fi
	./$(BUILD_DIR)/app/lekarium

test: build
	$(call test-preset,default)

# The same suite without optimisation: the results must not depend on it.
test-O0: deps
	$(call workflow,O0)

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer (g++),
# in its own build directory; any report fails.
test-sanitize: deps
	$(call workflow,sanitize)

# The whole suite with the software extended type in place of the x87 unit's
# long double: every result must be the same.
test-softext: deps
	$(call workflow,softext,-DCMAKE_BUILD_TYPE=$(BUILD_TYPE))

# Debian arm64: the parts without Qt (the numeric core, lekarium-calc, the
# core tests, the fuzz corpora's replay, the self-test) cross-built with
# g++-aarch64-linux-gnu and run under qemu-aarch64; then the command-line
# tests, built for this machine, run the arm64 lekarium-calc under qemu.
CROSS_PACKAGES ?= g++-aarch64-linux-gnu qemu-user

test-arm64: deps
	@LEKARIUM_PACKAGES="$(CROSS_PACKAGES)" ./scripts/install-deps
	$(call workflow,arm64,-DCMAKE_BUILD_TYPE=$(BUILD_TYPE))
	$(call cli-tests-on,$(CURDIR)/build-arm64/tools/lekarium-calc-emulated)

# The command-line tests (QtTest, built for this machine) run on another
# lekarium-calc, and it must print what the x87 build prints on a grid of
# inputs to every calculator.
define cli-tests-on
	LEKARIUM_CALC_UNDER_TEST=$(1) $(call configure-preset,cli-host,-DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
	    -DLEKARIUM_CALC_SEES_WRITE_FAILURES=ON -DLEKARIUM_CALC_SEES_LOCALE=ON $(2))
	$(call build-preset,cli-host)
	$(call test-preset,cli-host)
	./scripts/compare-calc build-cli-host/tools/lekarium-calc $(1)
endef

# WebAssembly (Debian's emscripten, about 800 MB, installed for this target
# only): the numeric core, the web page's module (web/: both its forms, and
# every worked example run through it under node), lekarium-calc and the
# core tests, run under node; then the command-line tests of this machine run
# the node lekarium-calc, which cannot see a failed write nor the locale
# (tests/CMakeLists.txt).
WASM_PACKAGES ?= emscripten nodejs node-acorn
WASM_CALC_SEES := -DLEKARIUM_CALC_SEES_WRITE_FAILURES=OFF -DLEKARIUM_CALC_SEES_LOCALE=OFF

test-wasm: deps
	@LEKARIUM_PACKAGES="$(WASM_PACKAGES)" ./scripts/install-deps
	$(call workflow,wasm)
	@for f in lekarium-core.wasm lekarium-core.js; do \
	    printf '%-24s %7d bytes, %6d gzip -9\n' $$f $$(wc -c < build-wasm/web/$$f) \
	        $$(gzip -9c build-wasm/web/$$f | wc -c); done
	$(call cli-tests-on,$(CURDIR)/build-wasm/tools/lekarium-calc-emulated,$(WASM_CALC_SEES))

# The same parts on x86 with a long double of 64 bits, as MSVC and Apple
# compilers have it: the software extended type is chosen by itself.  The
# fuzz targets whose references compute in long double are left out: they
# call the C library's strtold, powl and frexpl, which Debian's glibc has for
# the 80-bit long double only (the result comes back on the x87 stack, where
# code built with -mlong-double-64 does not look).
test-ld64: deps
	$(call workflow,ld64,-DCMAKE_BUILD_TYPE=$(BUILD_TYPE))
	$(call cli-tests-on,$(CURDIR)/build-ld64/tools/lekarium-calc)

# libFuzzer needs Clang and its runtime, which the plain build does not.
fuzz-deps: deps
	@LEKARIUM_PACKAGES="clang libclang-rt-14-dev" ./scripts/install-deps

# Every fuzz target for FUZZ_SECONDS each, under ASan and UBSan.  New inputs
# collect in fuzz/corpus-work/<target>/ (not versioned), seeded from
# fuzz/corpus/<target>/; a finding stops the run and is saved as
# $(FUZZ_DIR)/findings/<target>/crash-*: copy it into fuzz/corpus/<target>/ to
# keep it as a regression test.
fuzz: fuzz-deps
	$(call configure-preset,fuzz)
	$(call build-preset,fuzz)
	@while read -r target flags; do \
	    mkdir -p fuzz/corpus-work/$$target $(FUZZ_DIR)/findings/$$target; \
	    echo "== fuzz-$$target: $(FUZZ_SECONDS) s"; \
	    $(FUZZ_ENV) $(FUZZ_DIR)/fuzz/fuzz-$$target -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	        -artifact_prefix=$(FUZZ_DIR)/findings/$$target/ $$flags $(FUZZ_FLAGS) \
	        fuzz/corpus-work/$$target fuzz/corpus/$$target < /dev/null || exit 1; \
	done < $(FUZZ_DIR)/fuzz/targets

# The monkey test of both windows with ACTIONS actions (ctest runs 5,000).
monkey: build
	LEKARIUM_MONKEY_ACTIONS=$(ACTIONS) LEKARIUM_MONKEY_SEED=$(SEED) $(SCREEN) \
	    QTEST_FUNCTION_TIMEOUT=86400000 \
	    ./$(BUILD_DIR)/tests/forms_tst_monkey

# How reading a number and every calculator cope with megabytes of input.
long-input: build
	./$(BUILD_DIR)/bench/long-input 1
	./$(BUILD_DIR)/bench/long-input-window 1

# Benchmarks against baselines measured in the same run; writes
# docs/performance.md and fails when a target is missed.  Needs a few
# packages more than the build and the tests: Google Benchmark, the X
# libraries and DAMAGE extension for seeing paints from outside, a private
# session bus, xdpyinfo, hyperfine and GNU time.
BENCH_PACKAGES ?= libbenchmark-dev libx11-dev libxdamage-dev dbus x11-utils xvfb hyperfine time
# The desktop calculators of make bench-peers (several hundred megabytes).
PEER_PACKAGES  ?= speedcrunch kcalc galculator qalculate-gtk gnome-calculator

# The benchmarks' own build (build-bench/), so that the make test build is
# left as it is.
bench-build: deps
	@LEKARIUM_PACKAGES="$(BENCH_PACKAGES)" ./scripts/install-deps
	$(call configure-preset,bench,-DCMAKE_BUILD_TYPE=$(BUILD_TYPE))
	$(call build-preset,bench)

bench: bench-build bench-web
	./scripts/bench-run $(BENCH_DIR) docs/performance.md

# What the software extended type costs against the x87 unit, both measured
# in the same run (docs/numbers.md quotes the table).
bench-softext: deps
	@LEKARIUM_PACKAGES="$(BENCH_PACKAGES)" ./scripts/install-deps
	$(call configure-preset,bench,-DCMAKE_BUILD_TYPE=$(BUILD_TYPE))
	$(call build-preset,bench) --target lekarium-bench-softext
	./$(BENCH_DIR)/bench/lekarium-bench-softext --benchmark_repetitions=15 \
	    --benchmark_enable_random_interleaving=true --benchmark_min_time=0.05 \
	    --benchmark_report_aggregates_only=true --markdown=$(BENCH_DIR)/softext-bench.md > $(BENCH_DIR)/softext-bench.log
	@cat $(BENCH_DIR)/softext-bench.md

# Lekarium's start-up next to the calculators Debian ships, installed here;
# writes its section of docs/performance.md.  Not part of make bench or CI.
bench-peers: bench-build
	@LEKARIUM_PACKAGES="$(PEER_PACKAGES)" ./scripts/install-deps
	./scripts/bench-peers $(BENCH_DIR) docs/performance.md

# The windows as a screen reader meets them on the accessibility bus (AT-SPI):
# the real program under Xvfb, openbox and a private session bus, driven by
# keyboard; results announced, boxes named, Qt's texts in Russian.
ATSPI_PACKAGES ?= python3-pyatspi at-spi2-core dbus dbus-x11 xvfb xdotool openbox
# And with Orca itself speaking (espeak-ng to ALSA's null device): what it
# says of every calculator.  Slow (about 3 minutes); not part of CI.
ORCA_PACKAGES  ?= $(ATSPI_PACKAGES) orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng

test-atspi: build
	@LEKARIUM_PACKAGES="$(ATSPI_PACKAGES)" ./scripts/install-deps
	@# A starved machine's window manager may lose an activation that the
	@# test waits for: a failed run is run once more (a fault of the program
	@# fails both), and a run that hangs is stopped.
	timeout 300 dbus-run-session -- /usr/bin/python3 tests/atspi/test_atspi.py $(BUILD_DIR)/app/lekarium || \
	    { echo "test-atspi: the run failed; once more" >&2; \
	      timeout 300 dbus-run-session -- /usr/bin/python3 tests/atspi/test_atspi.py $(BUILD_DIR)/app/lekarium; }

test-orca: build
	@LEKARIUM_PACKAGES="$(ORCA_PACKAGES)" ./scripts/install-deps
	./scripts/orca-check --app $(BUILD_DIR)/app/lekarium --log $(BUILD_DIR)/orca

# The same over the web page in chromium (its accessibility forced on): about
# 3 minutes, out of CI as the window's run is.
test-orca-page: web web-test-deps
	@LEKARIUM_PACKAGES="$(ORCA_PACKAGES)" ./scripts/install-deps
	./scripts/orca-check-page --web $(WEB_DIR) --log $(BUILD_DIR)/orca-page

screenshots: build
	$(SCREEN) ./$(BUILD_DIR)/app/lekarium-screenshots docs/screenshots
	# A high-density screen: the window at a device pixel ratio of 2.
	$(SCREEN) QT_SCALE_FACTOR=2 ./$(BUILD_DIR)/app/lekarium-screenshots $(BUILD_DIR)/screenshots-x2
	cp $(BUILD_DIR)/screenshots-x2/general.png docs/screenshots/general-x2.png

# The Debian package, built by debhelper from debian/ in a copy of the tree,
# without the tests and the benchmarks: $(DEB_DIR)/lekarium_<version>_<arch>.deb,
# with its debug symbols in lekarium-dbgsym_<version>_<arch>.deb.
DEB_DIR ?= $(BUILD_DIR)/deb
PACKAGE_PACKAGES ?= build-essential debhelper dpkg-dev fakeroot lintian binutils emscripten

package: deps
	@LEKARIUM_PACKAGES="$(PACKAGE_PACKAGES)" ./scripts/install-deps
	./scripts/build-deb $(DEB_DIR) $(JOBS)

# The package's own test: lintian passes it without an error or a warning, its
# binaries carry Debian's hardening, its dependencies are computed, and it
# holds and runs what it should.  (CI runs it after make test.)
test-package: package build
	cmake --build $(BUILD_DIR) --target deb_tst_deb
	LEKARIUM_DEB_DIR=$(DEB_DIR) ./$(BUILD_DIR)/tests/deb_tst_deb

# The web page in its two forms, from the table (the generator of the
# make test build) and the core compiled to WebAssembly (the wasm preset, in
# build-wasm/): $(WEB_DIR)/lekarium.html, one file that opens from disk, and
# $(WEB_DIR)/site/, the directory for a static web server.  Emscripten (about
# 800 MB) is installed for these targets only.
WEB_DIR      := $(BUILD_DIR)/web
WEB_CORE_DIR := build-wasm/web
WEB_PACKAGES ?= $(WASM_PACKAGES) librsvg2-bin

web: build
	@LEKARIUM_PACKAGES="$(WEB_PACKAGES)" ./scripts/install-deps
	$(call configure-preset,wasm)
	$(call build-preset,wasm) --target lekarium_web
	node web/assemble.mjs $(WEB_DIR) $(WEB_CORE_DIR) $(WEB_DIR)

# The page driven in Debian's chromium (headless) by playwright-core, pinned
# in web/test/package-lock.json; npm is Debian's unless one is installed.
WEB_TEST_PACKAGES ?= chromium python3

web-test-deps: deps
	@LEKARIUM_PACKAGES="$(WEB_TEST_PACKAGES)" ./scripts/install-deps
	@command -v npm >/dev/null 2>&1 || LEKARIUM_PACKAGES=npm ./scripts/install-deps
	cd web/test && npm ci --no-audit --no-fund --silent

# update.test.mjs: the served directory's service worker on an address it
# shares with another application and another copy, and an upgrade.
WEB_TEST_ENV := LEKARIUM_WEB_DIR=$(CURDIR)/$(WEB_DIR) LEKARIUM_WEB_CORE_DIR=$(CURDIR)/$(WEB_CORE_DIR)

test-web: web web-test-deps
	cd web/test && $(WEB_TEST_ENV) LEKARIUM_CALC=$(CURDIR)/$(BUILD_DIR)/tools/lekarium-calc node --test web.test.mjs update.test.mjs hints.test.mjs accessibility.test.mjs phone.test.mjs

# web/README.server's recipes, taken out of it, on Debian's nginx and Apache:
# each started as a process of its own on 127.0.0.1 with a configuration in a
# scratch directory (installing the packages may start Debian's own services:
# the test neither uses nor stops them).
WEB_SERVER_PACKAGES ?= nginx apache2

test-web-servers: web web-test-deps
	@LEKARIUM_PACKAGES="$(WEB_SERVER_PACKAGES)" ./scripts/install-deps
	cd web/test && $(WEB_TEST_ENV) node --test servers.test.mjs

# The page's screenshots in docs/screenshots/: a desktop and a phone.
web-screenshots: web web-test-deps
	cd web/test && LEKARIUM_WEB_DIR=$(CURDIR)/$(WEB_DIR) node screenshots.mjs $(CURDIR)/docs/screenshots

# The page's own measurements (make bench runs them too): first paint, the
# moment it can compute, a compute, and what a first visit loads, each against
# a baseline measured in the same run; writes its section of docs/performance.md.
bench-web: web web-test-deps
	cd web/test && LEKARIUM_WEB_DIR=$(CURDIR)/$(WEB_DIR) node ../../bench/web.mjs $(CURDIR)/docs/performance.md

# Every preset's build directory.
clean:
	rm -rf $(BUILD_DIR) build-O0 build-sanitize build-softext build-arm64 build-ld64 build-wasm build-cli-host $(FUZZ_DIR) $(BENCH_DIR)
