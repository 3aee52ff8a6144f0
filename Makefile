# Quick start on Debian 12: `make run` starts the program, `make test` runs
# every test. Both install missing packages first.

BUILD ?= build
CMAKE_FLAGS ?=

.PHONY: all deps configure build run examples test clean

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

clean:
	rm -rf $(BUILD)
