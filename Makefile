# SPDX-FileCopyrightText: 2026 Zelmora project team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Lekarium: `make run` and `make test` do all the set-up on a fresh Debian 12.
BUILD_DIR   ?= build
BUILD_TYPE  ?= RelWithDebInfo
O0_DIR      ?= build-O0
SAN_DIR     ?= build-sanitize
FUZZ_DIR    ?= build-fuzz
SOFT_DIR    ?= build-softext
ARM64_DIR   ?= build-arm64
CLI_HOST_DIR ?= build-cli-host
LD64_DIR    ?= build-ld64
JOBS        ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
# make fuzz: seconds per target, extra libFuzzer flags (e.g. -fork=8).
FUZZ_SECONDS ?= 60
FUZZ_FLAGS   ?=
# make monkey: user actions over both windows, and the random seed.
ACTIONS     ?= 100000
SEED        ?= 20250611
# What the sanitizers do on a report: stop at once, with a stack trace.
SAN_ENV     := ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1 \
               UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
FUZZ_ENV    := ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: all deps configure build run test test-O0 test-sanitize test-softext test-arm64 test-ld64 \
        bench-softext fuzz fuzz-deps monkey long-input screenshots package test-package bench bench-build \
        bench-peers test-atspi test-orca clean

all: build

deps:
	@./scripts/install-deps

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	    echo "make run: no display (set DISPLAY or WAYLAND_DISPLAY to start the window)" >&2; exit 1; fi
	./$(BUILD_DIR)/app/lekarium

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# The same suite without optimisation: the results must not depend on it.
test-O0: deps
	cmake -S . -B $(O0_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g" $(CMAKE_FLAGS)
	cmake --build $(O0_DIR) -j $(JOBS)
	ctest --test-dir $(O0_DIR) --output-on-failure -j $(JOBS)

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer (g++),
# in its own build directory; any report fails.
test-sanitize: deps
	cmake -S . -B $(SAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
	    -DLEKARIUM_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(SAN_DIR) -j $(JOBS)
	$(SAN_ENV) ctest --test-dir $(SAN_DIR) --output-on-failure -j $(JOBS)

# The whole suite with the software extended type in place of the x87 unit's
# long double: every result must be the same.
test-softext: deps
	cmake -S . -B $(SOFT_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DLEKARIUM_SOFT_EXTENDED=ON $(CMAKE_FLAGS)
	cmake --build $(SOFT_DIR) -j $(JOBS)
	ctest --test-dir $(SOFT_DIR) --output-on-failure -j $(JOBS)

# Debian arm64: the parts without Qt (the numeric core, lekarium-calc, the
# core tests, the fuzz corpora's replay, the self-test) cross-built with
# g++-aarch64-linux-gnu and run under qemu-aarch64; then the command-line
# tests, built for this machine, run the arm64 lekarium-calc under qemu.
CROSS_PACKAGES ?= g++-aarch64-linux-gnu qemu-user

test-arm64: deps
	@LEKARIUM_PACKAGES="$(CROSS_PACKAGES)" ./scripts/install-deps
	cmake -S . -B $(ARM64_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
	    -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/aarch64-linux-gnu.cmake -DLEKARIUM_WITH_GUI=OFF \
	    -DLEKARIUM_X87_REFERENCES=OFF $(CMAKE_FLAGS)
	cmake --build $(ARM64_DIR) -j $(JOBS)
	ctest --test-dir $(ARM64_DIR) --output-on-failure -j $(JOBS)
	printf '#!/bin/sh\nexec qemu-aarch64 -L /usr/aarch64-linux-gnu "%s" "$$@"\n' \
	    "$(abspath $(ARM64_DIR))/tools/lekarium-calc" > $(ARM64_DIR)/lekarium-calc-qemu
	chmod +x $(ARM64_DIR)/lekarium-calc-qemu
	$(call cli-tests-on,$(abspath $(ARM64_DIR))/lekarium-calc-qemu)

# The command-line tests (QtTest, built for this machine) run on another
# lekarium-calc, and it must print what the x87 build prints on a grid of
# inputs to every calculator.
define cli-tests-on
	cmake -S . -B $(CLI_HOST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DLEKARIUM_CALC_UNDER_TEST=$(1) $(CMAKE_FLAGS)
	cmake --build $(CLI_HOST_DIR) -j $(JOBS) --target \
	    $$(cd tests/cli && for t in tst_*.cpp; do printf 'cli_%s ' $${t%.cpp}; done)
	ctest --test-dir $(CLI_HOST_DIR) --output-on-failure -j $(JOBS) -R '^cli/'
	./scripts/compare-calc $(CLI_HOST_DIR)/tools/lekarium-calc $(1)
endef

# The same parts on x86 with a long double of 64 bits, as MSVC and Apple
# compilers have it: the software extended type is chosen by itself.  The
# fuzz targets whose references compute in long double are left out: they
# call the C library's strtold, powl and frexpl, which Debian's glibc has for
# the 80-bit long double only (the result comes back on the x87 stack, where
# code built with -mlong-double-64 does not look).
test-ld64: deps
	cmake -S . -B $(LD64_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DLEKARIUM_WITH_GUI=OFF \
	    -DLEKARIUM_X87_REFERENCES=OFF -DLEKARIUM_BENCH=OFF -DCMAKE_CXX_FLAGS=-mlong-double-64 $(CMAKE_FLAGS)
	cmake --build $(LD64_DIR) -j $(JOBS)
	ctest --test-dir $(LD64_DIR) --output-on-failure -j $(JOBS)
	$(call cli-tests-on,$(abspath $(LD64_DIR))/tools/lekarium-calc)

# libFuzzer needs Clang and its runtime, which the plain build does not.
fuzz-deps: deps
	@LEKARIUM_PACKAGES="clang libclang-rt-14-dev" ./scripts/install-deps

# Every fuzz target for FUZZ_SECONDS each, under ASan and UBSan.  New inputs
# collect in fuzz/corpus-work/<target>/ (not versioned), seeded from
# fuzz/corpus/<target>/; a finding stops the run and is saved as
# $(FUZZ_DIR)/findings/<target>/crash-*: copy it into fuzz/corpus/<target>/ to
# keep it as a regression test.
fuzz: fuzz-deps
	CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DLEKARIUM_WITH_GUI=OFF -DLEKARIUM_FUZZ=ON $(CMAKE_FLAGS)
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz-all
	@while read -r target flags; do \
	    mkdir -p fuzz/corpus-work/$$target $(FUZZ_DIR)/findings/$$target; \
	    echo "== fuzz-$$target: $(FUZZ_SECONDS) s"; \
	    $(FUZZ_ENV) $(FUZZ_DIR)/fuzz/fuzz-$$target -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	        -artifact_prefix=$(FUZZ_DIR)/findings/$$target/ $$flags $(FUZZ_FLAGS) \
	        fuzz/corpus-work/$$target fuzz/corpus/$$target < /dev/null || exit 1; \
	done < $(FUZZ_DIR)/fuzz/targets

# The monkey test of both windows with ACTIONS actions (ctest runs 5,000).
monkey: build
	LEKARIUM_MONKEY_ACTIONS=$(ACTIONS) LEKARIUM_MONKEY_SEED=$(SEED) QT_QPA_PLATFORM=offscreen \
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

bench-build: deps
	@LEKARIUM_PACKAGES="$(BENCH_PACKAGES)" ./scripts/install-deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DLEKARIUM_BENCH=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)

bench: bench-build
	./scripts/bench-run $(BUILD_DIR) docs/performance.md

# What the software extended type costs against the x87 unit, both measured
# in the same run (docs/numbers.md quotes the table).
bench-softext: deps
	@LEKARIUM_PACKAGES="$(BENCH_PACKAGES)" ./scripts/install-deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DLEKARIUM_BENCH=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target lekarium-bench-softext
	./$(BUILD_DIR)/bench/lekarium-bench-softext --benchmark_repetitions=15 \
	    --benchmark_enable_random_interleaving=true --benchmark_min_time=0.05 \
	    --benchmark_report_aggregates_only=true --markdown=$(BUILD_DIR)/softext-bench.md > $(BUILD_DIR)/softext-bench.log
	@cat $(BUILD_DIR)/softext-bench.md

# Lekarium's start-up next to the calculators Debian ships, installed here;
# writes its section of docs/performance.md.  Not part of make bench or CI.
bench-peers: bench-build
	@LEKARIUM_PACKAGES="$(PEER_PACKAGES)" ./scripts/install-deps
	./scripts/bench-peers $(BUILD_DIR) docs/performance.md

# The windows as a screen reader meets them on the accessibility bus (AT-SPI):
# the real program under Xvfb, openbox and a private session bus, driven by
# keyboard; results announced, boxes named, Qt's texts in Russian.
ATSPI_PACKAGES ?= python3-pyatspi at-spi2-core dbus dbus-x11 xvfb xdotool openbox
# And with Orca itself speaking (espeak-ng to ALSA's null device): what it
# says of every calculator.  Slow (about 3 minutes); not part of CI.
ORCA_PACKAGES  ?= $(ATSPI_PACKAGES) orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng

test-atspi: build
	@LEKARIUM_PACKAGES="$(ATSPI_PACKAGES)" ./scripts/install-deps
	dbus-run-session -- /usr/bin/python3 tests/atspi/test_atspi.py $(BUILD_DIR)/app/lekarium

test-orca: build
	@LEKARIUM_PACKAGES="$(ORCA_PACKAGES)" ./scripts/install-deps
	./scripts/orca-check --app $(BUILD_DIR)/app/lekarium --log $(BUILD_DIR)/orca

screenshots: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD_DIR)/app/lekarium-screenshots docs/screenshots
	# A high-density screen: the window at a device pixel ratio of 2.
	QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 ./$(BUILD_DIR)/app/lekarium-screenshots $(BUILD_DIR)/screenshots-x2
	cp $(BUILD_DIR)/screenshots-x2/general.png docs/screenshots/general-x2.png

# The Debian package, built by debhelper from debian/ in a copy of the tree,
# without the tests and the benchmarks: $(DEB_DIR)/lekarium_<version>_<arch>.deb,
# with its debug symbols in lekarium-dbgsym_<version>_<arch>.deb.
DEB_DIR ?= $(BUILD_DIR)/deb
PACKAGE_PACKAGES ?= build-essential debhelper dpkg-dev fakeroot lintian binutils

package: deps
	@LEKARIUM_PACKAGES="$(PACKAGE_PACKAGES)" ./scripts/install-deps
	./scripts/build-deb $(DEB_DIR) $(JOBS)

# The package's own test: lintian passes it without an error or a warning, its
# binaries carry Debian's hardening, its dependencies are computed, and it
# holds and runs what it should.  (CI runs it after make test.)
test-package: package build
	cmake --build $(BUILD_DIR) --target deb_tst_deb
	LEKARIUM_DEB_DIR=$(DEB_DIR) ./$(BUILD_DIR)/tests/deb_tst_deb

clean:
	rm -rf $(BUILD_DIR) $(O0_DIR) $(SAN_DIR) $(FUZZ_DIR) $(SOFT_DIR) $(ARM64_DIR) $(CLI_HOST_DIR) $(LD64_DIR)
