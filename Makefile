# Quick start on Debian 12: `make run` starts the program, `make test` runs
# every test, `make bench` measures speed and memory. They install missing
# packages first.

BUILD ?= build
CMAKE_FLAGS ?=
# Benchmarks build in Release, in a folder of their own.
BENCH_BUILD ?= build-release
BENCH_ROUNDS ?= 15

.PHONY: all deps configure build run examples test bench clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD)

run: build
	@scripts/convert-examples.sh $(BUILD)

examples: build
	@scripts/convert-examples.sh $(BUILD)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure

bench: deps
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DKESTRANE_BUILD_BENCH=ON -DKESTRANE_BUILD_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build $(BENCH_BUILD)
	$(BENCH_BUILD)/bench/kestrane-bench -c $(BENCH_BUILD)/cli/kestrane-convert \
	  -w $(BENCH_BUILD)/bench-work -r $(BENCH_ROUNDS)
	$(BENCH_BUILD)/bench/kestrane-core-bench

clean:
	rm -rf $(BUILD) $(BENCH_BUILD)
