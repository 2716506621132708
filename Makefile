# The way in. Each target installs what is missing, builds into build/ through a CMake preset, and goes on.

SOURCES = $(shell find $(wildcard src tests bench fuzz) -name '*.cpp' -o -name '*.h')

FUZZ_SECONDS ?= 600
FUZZ_JOBS ?= 3
FUZZ_TARGETS ?=

.PHONY: run test fuzz build packages audio audio-check audio-packages format clean

run: build
	scripts/run build $(ARGS)

test: packages
	@clang-format --dry-run --Werror $(SOURCES)
	cmake --preset check
	cmake --build --preset check
	ctest --preset check --parallel $(shell nproc)

# See fuzz/README.md.
fuzz: packages
	@scripts/install-packages fuzz/packages.txt
	cmake --preset fuzz
	cmake --build --preset fuzz
	fuzz/run --seconds $(FUZZ_SECONDS) --jobs $(FUZZ_JOBS) build/fuzz $(FUZZ_TARGETS)

build: packages
	cmake --preset release
	cmake --build --preset release

packages:
	@scripts/install-packages packages.txt

# Random inputs under the sanitizers, in runs of a seed each. See docs/soak.md.
INPUTS = 1000000
RUN_INPUTS = 5000
SEED = 1
SWITCHES = mixed
JOBS = $(shell nproc)

.PHONY: soak
soak: packages
	cmake --preset soak
	cmake --build --preset soak --parallel $(JOBS)
	scripts/soak build/soak/wobbet-soak $(SWITCHES) --inputs $(INPUTS) --run-inputs $(RUN_INPUTS) --seed $(SEED) \
		--jobs $(JOBS)

.PHONY: sheets deb
sheets: build
	@scripts/install-packages scripts/sheets/packages.txt
	scripts/with-services build scripts/sheets/make-sheets build

deb: build
	@scripts/install-packages packaging/packages.txt
	cd build && cpack

.PHONY: bench
bench: build
	@scripts/install-packages bench/packages.txt
	cmake --build --preset release --target bench-play bench-empty-window
	scripts/with-services build bench/measure build $(ARGS)

# The recordings are committed; these remake and measure them. See content/sound/README.md.
AUDIO_VENV = build/audio-venv
AUDIO_PYTHON = $(AUDIO_VENV)/bin/python3

audio: audio-packages
	$(AUDIO_PYTHON) -m content.sound.remake $(ARGS)
	$(AUDIO_PYTHON) -m content.sound.remake.contact
	$(AUDIO_PYTHON) -m content.sound.remake.measure

audio-check: audio-packages
	$(AUDIO_PYTHON) -m content.sound.remake.measure $(ARGS)

audio-packages: $(AUDIO_VENV)/installed

# Debian's Python, since the voices' tools are Debian's packages too.
$(AUDIO_VENV)/installed: content/sound/remake/requirements.txt content/sound/remake/packages.txt
	@scripts/install-packages content/sound/remake/packages.txt
	/usr/bin/python3 -m venv $(AUDIO_VENV)
	$(AUDIO_VENV)/bin/pip install --quiet --disable-pip-version-check -r $<
	touch $@

# clang-tidy on everything, or on the FILES that match a pattern. With BASE (a git revision), only on the sources that
# differ from it and those that include a changed header, which the built tree tells; CI does that.
TIDY_JOBS ?= $(shell nproc)

.PHONY: tidy
tidy: packages
	@scripts/install-packages scripts/tidy-packages.txt
	cmake --preset check
ifdef BASE
	cmake --build --preset check
	scripts/tidy-changed build/check $(BASE) $(TIDY_JOBS)
else
	run-clang-tidy -quiet -j $(TIDY_JOBS) -p build/check $(FILES)
endif

format:
	@clang-format -i $(SOURCES)

clean:
	rm -rf build
