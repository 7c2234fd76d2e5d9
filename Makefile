# The two commands: `make run` and `make test`. Both install what is missing first.
HOST  := build/host
WIN   := build/win32
FUZZ  := build/fuzz
BENCH := build/bench
JOBS  ?= $(shell nproc)
FUZZ_SECONDS ?= 10
CMAKE_GEN := -G Ninja

.PHONY: soak all deps host win32 test test-host test-win32 run fuzz fuzz-long fuzz-build bench bench-win32 contact-sheet artwork-sheet format format-check clean

all: win32

deps:
	@scripts/install-deps.sh

$(HOST)/build.ninja: | deps
	cmake -S . -B $(HOST) $(CMAKE_GEN)

host: $(HOST)/build.ninja
	cmake --build $(HOST) -j $(JOBS)

$(WIN)/build.ninja: | deps
	cmake -S . -B $(WIN) $(CMAKE_GEN) -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-i686.cmake \
	  -DQUEN_HOST_TOOLS_DIR=$(CURDIR)/$(HOST)/tools

win32: host $(WIN)/build.ninja
	cmake --build $(WIN) -j $(JOBS)

test-host: host
	ctest --test-dir $(HOST) --output-on-failure -j $(JOBS)

test-win32: win32
	scripts/with-display.sh scripts/win32-tests.sh $(WIN)

$(FUZZ)/build.ninja: | deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ) $(CMAKE_GEN) -DQUEN_FUZZ=ON -DQUEN_SANITIZE=OFF

fuzz-build: $(FUZZ)/build.ninja
	cmake --build $(FUZZ) -j $(JOBS) --target fuzzers

# A short fuzzing run of every decoder and parser; FUZZ_SECONDS=600 for a long one.
fuzz: fuzz-build
	scripts/run-fuzzers.sh $(FUZZ)/fuzzers $(FUZZ_SECONDS)

# The deep run: FUZZ_RUNS executions of every fuzzer, FUZZ_JOBS at a time.
FUZZ_RUNS ?= 10000000
FUZZ_JOBS ?= 4
fuzz-long: fuzz-build
	FUZZ_RUNS=$(FUZZ_RUNS) FUZZ_JOBS=$(FUZZ_JOBS) scripts/run-fuzzers.sh $(FUZZ)/fuzzers 0

# The sources follow the repository's .clang-format.
format-check: | deps
	@git ls-files '*.cpp' '*.h' '*.inl' | xargs clang-format --dry-run -Werror && echo "format: clean"

format: | deps
	git ls-files '*.cpp' '*.h' '*.inl' | xargs clang-format -i

test: format-check test-host test-win32 fuzz

run: win32
	scripts/run-game.sh $(WIN)/Quenlore.exe

$(BENCH)/build.ninja: | deps
	cmake -S . -B $(BENCH) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DQUEN_SANITIZE=OFF -DQUEN_BENCHMARKS=ON

# Benchmarks run on demand only.
bench: $(BENCH)/build.ninja
	cmake --build $(BENCH) -j $(JOBS) --target benchmarks
	@for b in $(BENCH)/bench/*; do [ -x "$$b" ] && "$$b"; done

# Drawing timings under the real GDI and GDI+ (Wine on Linux).
bench-win32: win32
	scripts/with-display.sh scripts/wine-run.sh $(WIN)/table_bench.exe
	scripts/with-display.sh scripts/first-frame-bench.sh $(WIN)

# All 70 card pictures at the picture size of a 1920-pixel screen and at a small card size.
contact-sheet: win32
	scripts/with-display.sh scripts/wine-run.sh $(WIN)/contact_sheet.exe build/contact-sheet.png 1920 70
	@echo "build/contact-sheet.png"

# The sixteen embedded drawings at 240 and 48 pixels wide, as the program decodes them.
artwork-sheet: host
	$(HOST)/tools/artwork_sheet $(HOST)/artwork-sheet.png
	@echo "$(HOST)/artwork-sheet.png"

# A long soak of the real program under Wine: rounds of play and commands, its
# windows and memory watched (the test suite runs a short one). SOAK_KINDS keeps
# only some kinds of action (see scripts/soak.sh), e.g. SOAK_KINDS=tl.
SOAK_ROUNDS ?= 400
SOAK_KINDS ?= ptlbovs
soak: win32
	scripts/with-display.sh bash -c 'source scripts/wine-env.sh && scripts/wine-prefix.sh && wineserver -p && scripts/soak.sh $(WIN) $(SOAK_ROUNDS) 40 8 $(SOAK_KINDS); s=$$?; wineserver -k; exit $$s'

clean:
	rm -rf build
