# SPDX-License-Identifier: MIT
# Quick start on Debian 12: `make run` starts the desktop program, `make
# examples` converts the example logs with kestrane-convert, `make test` runs
# every test, `make screenshots` draws the windows to PNG files, `make bench`
# measures speed and memory, `make sanitize` runs every test under
# AddressSanitizer and UndefinedBehaviorSanitizer,
# `make fuzz` fuzzes the conversion in every mode for FUZZ_SECONDS in memory
# and FUZZ_FILE_SECONDS on real files, `make package`
# builds the Debian package and checks it with lintian, and `make
# check-package` installs it, starts both programs and purges it again.
# `make windows` cross-builds kestrane.exe and kestrane-convert.exe with
# their setup and zip,
# `make windows-test` runs their tests under Wine and installs and uninstalls
# the setup, `make windows-screenshots` draws kestrane.exe's windows to PNG
# files, `make windows-bench` measures it under Wine, and `make
# transliteration-table` makes the ASCII transliteration table again from
# ICU. They install missing packages first.

BUILD ?= build
CMAKE_FLAGS ?=
# Benchmarks build in Release, in a folder of their own.
BENCH_BUILD ?= build-release
BENCH_ROUNDS ?= 15
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
FUZZ_FAST_BUILD ?= build-fuzz-fast
FUZZ_CORPUS ?= $(FUZZ_BUILD)/fuzz/corpus
# Seconds for the in-memory target, and for the target on real files.
FUZZ_SECONDS ?= 60
FUZZ_FILE_SECONDS ?= $(FUZZ_SECONDS)
PACKAGE_BUILD ?= build-package
# Windows: cross-built with mingw-w64, run under Wine in a prefix of its own,
# whose menu builder is off: it would put the setup's shortcuts and icons
# under the host's ~/.local/share.
WINDOWS_BUILD ?= build-windows
WINDOWS_ENV = WINEPREFIX=$(abspath $(WINDOWS_BUILD))/wine WINEDEBUG=-all \
  WINEDLLOVERRIDES=winemenubuilder.exe=d
PACKAGE = $(PACKAGE_BUILD)/kestrane_1.0_$(shell dpkg --print-architecture).deb
# Any sanitizer report fails the test that caused it.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_string_checks=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: all deps configure build run examples screenshots test bench sanitize fuzz package \
  check-package windows windows-test windows-screenshots windows-bench \
  transliteration-table clean

all: build

deps:
	@scripts/install-deps.sh

# The benchmarks' programs are built with everything else, so that they
# cannot drift from the code they measure; only make bench runs them.
configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DKESTRANE_BUILD_BENCH=ON $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD)

run: build
	$(BUILD)/ui/kestrane

examples: build
	@scripts/convert-examples.sh $(BUILD)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure

# The windows as PNG files in $(BUILD)/screenshots, drawn without a display.
screenshots: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/tests/ui/kestrane-screenshots $(BUILD)/screenshots

bench: deps
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DKESTRANE_BUILD_BENCH=ON -DKESTRANE_BUILD_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build $(BENCH_BUILD)
	$(BENCH_BUILD)/bench/kestrane-bench -c $(BENCH_BUILD)/cli/kestrane-convert \
	  -w $(BENCH_BUILD)/bench-work -r $(BENCH_ROUNDS) \
	  $$(test -x $(BENCH_BUILD)/bench/kestrane-startup && echo -s $(BENCH_BUILD)/bench/kestrane-startup)
	$(BENCH_BUILD)/bench/kestrane-core-bench

sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DKESTRANE_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(SANITIZE_BUILD)
	cd $(SANITIZE_BUILD) && $(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen \
	  ctest --output-on-failure

# libFuzzer comes with clang. The fast build (UndefinedBehaviorSanitizer only,
# comparisons not traced) runs the in-memory target for volume; the inputs it
# finds are replayed under AddressSanitizer, then merged with the kept corpus
# into the few that keep its coverage. From those, the build with
# AddressSanitizer fuzzes the real-file target, its comparisons traced to
# steer the mutations; its finds join the next run's merge. Each target starts
# from at most so many inputs a second of its run (fuzz/run.sh); each step
# prints its wall time.
FUZZ_CONFIGURE = env CC=clang CXX=clang++ cmake -S . -G Ninja -DKESTRANE_FUZZ=ON \
  -DKESTRANE_BUILD_TESTS=OFF -DKESTRANE_BUILD_UI=OFF -DKESTRANE_BUILD_DOCS=OFF
FUZZ_WORK = $(patsubst %/,%,$(dir $(FUZZ_CORPUS)))

fuzz: deps
	fuzz/step.sh "configure $(FUZZ_BUILD)" $(FUZZ_CONFIGURE) -B $(FUZZ_BUILD)
	fuzz/step.sh "configure $(FUZZ_FAST_BUILD)" $(FUZZ_CONFIGURE) -B $(FUZZ_FAST_BUILD) \
	  -DKESTRANE_SANITIZERS=undefined -DKESTRANE_FUZZ_TRACE_CMP=OFF
	fuzz/step.sh "build $(FUZZ_BUILD)" cmake --build $(FUZZ_BUILD) \
	  --target conversion_fuzzer memory_fuzzer
	fuzz/step.sh "build $(FUZZ_FAST_BUILD)" cmake --build $(FUZZ_FAST_BUILD) --target memory_fuzzer
	$(SANITIZER_ENV) fuzz/step.sh "fuzz in memory" fuzz/run.sh $(FUZZ_FAST_BUILD)/fuzz/memory_fuzzer \
	  $(FUZZ_SECONDS) $(FUZZ_WORK)/memory-finds $(FUZZ_CORPUS) 500
	$(SANITIZER_ENV) fuzz/step.sh "replay under AddressSanitizer" fuzz/replay.sh \
	  $(FUZZ_BUILD)/fuzz/memory_fuzzer $(FUZZ_WORK)/memory-finds
	$(SANITIZER_ENV) fuzz/step.sh "merge" fuzz/merge.sh $(FUZZ_FAST_BUILD)/fuzz/memory_fuzzer \
	  $(FUZZ_CORPUS) $(FUZZ_WORK)/memory-finds $(FUZZ_WORK)/file-finds
	$(SANITIZER_ENV) fuzz/step.sh "fuzz on real files" fuzz/run.sh \
	  $(FUZZ_BUILD)/fuzz/conversion_fuzzer $(FUZZ_FILE_SECONDS) $(FUZZ_WORK)/file-finds $(FUZZ_CORPUS) 25

# Built as Debian builds its packages: no tests, the compiler and linker
# flags of dpkg-buildflags with every hardening feature on, and every library
# linked shared, so that the system's updates of the C++ runtime reach
# kestrane-convert too.
package: deps
	DEB_BUILD_MAINT_OPTIONS=hardening=+all; export DEB_BUILD_MAINT_OPTIONS; \
	cmake -S . -B $(PACKAGE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=None -DKESTRANE_BUILD_TESTS=OFF \
	  -DKESTRANE_STATIC_CONVERT=OFF \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" $(CMAKE_FLAGS)
	cmake --build $(PACKAGE_BUILD) --target package
	lintian --fail-on error,warning --display-info $(PACKAGE)

# Installs the package, starts both programs from /usr/bin, purges it.
check-package: package
	scripts/check-package.sh $(PACKAGE)

# conversion/adif/TransliterationTable.cpp, made from the ICU installed
# here: after an update of ICU, which transliteration_table_tests reports.
transliteration-table: configure
	cmake --build $(BUILD) --target transliteration-table

# kestrane.exe, kestrane-convert.exe, their tests, the setup and the zip, in
# $(WINDOWS_BUILD).
windows:
	@scripts/install-deps.sh --windows
	cmake -S . -B $(WINDOWS_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTRANE_BUILD_BENCH=ON \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake $(CMAKE_FLAGS)
	cmake --build $(WINDOWS_BUILD)
	cd $(WINDOWS_BUILD) && cpack -C Release

# The tests under Wine, the desktop program's on an X server of their own,
# the maps GDI drew held against librsvg's, the Windows program held against
# the Linux one, then the setup installed and uninstalled silently.
WINDOWS_DISPLAY = xvfb-run -a -s "-screen 0 1024x768x24"
windows-test: windows build
	$(WINDOWS_ENV) scripts/windows-prefix.sh
	cd $(WINDOWS_BUILD) && $(WINDOWS_ENV) $(WINDOWS_DISPLAY) \
	  sh -c 'ctest --output-on-failure -j $$(nproc); status=$$?; wineserver -w; exit $$status'
	python3 tests/ui/win32/compare_map_renderings.py $(WINDOWS_BUILD)/tests/ui/win32/map-renderings
	$(WINDOWS_ENV) scripts/compare-windows.sh $(BUILD) $(WINDOWS_BUILD)
	$(WINDOWS_ENV) scripts/check-windows-setup.sh $(WINDOWS_BUILD)/kestrane-1.0-win64-setup.exe

# The Win32 program's windows and message boxes as PNG files in
# $(WINDOWS_BUILD)/screenshots, drawn under Wine on an X server of their own.
windows-screenshots: windows
	$(WINDOWS_ENV) scripts/windows-prefix.sh
	$(WINDOWS_ENV) $(WINDOWS_DISPLAY) scripts/windows-screenshots.sh $(WINDOWS_BUILD)

# kestrane-convert.exe against a floor of the same reads and writes, and
# kestrane.exe's start to its first paint, under Wine: reported, not judged.
windows-bench: windows
	$(WINDOWS_ENV) scripts/windows-prefix.sh
	$(WINDOWS_ENV) $(WINDOWS_DISPLAY) scripts/windows-bench.sh $(WINDOWS_BUILD)

clean:
	rm -rf $(BUILD) $(BENCH_BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(FUZZ_FAST_BUILD) \
	  $(PACKAGE_BUILD) $(WINDOWS_BUILD)
