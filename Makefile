# Lekarium: `make run` and `make test` do all the set-up on a fresh Debian 12.
BUILD_DIR   ?= build
BUILD_TYPE  ?= RelWithDebInfo
O0_DIR      ?= build-O0
JOBS        ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test test-O0 screenshots package bench clean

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

# Benchmarks against baselines measured in the same run; writes
# docs/performance.md.  Needs a few packages more than the build and the tests.
BENCH_PACKAGES ?= libbenchmark-dev hyperfine time

bench: deps
	@LEKARIUM_PACKAGES="$(BENCH_PACKAGES)" ./scripts/install-deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DLEKARIUM_BENCH=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)
	./scripts/bench-run $(BUILD_DIR) docs/performance.md

screenshots: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD_DIR)/app/lekarium-screenshots docs/screenshots
	# A high-density screen: the window at a device pixel ratio of 2.
	QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 ./$(BUILD_DIR)/app/lekarium-screenshots $(BUILD_DIR)/screenshots-x2
	cp $(BUILD_DIR)/screenshots-x2/general.png docs/screenshots/general-x2.png

# The Debian package, built with CPack: $(BUILD_DIR)/lekarium_<version>_<arch>.deb
package: build
	cmake --build $(BUILD_DIR) --target package

clean:
	rm -rf $(BUILD_DIR) $(O0_DIR)
