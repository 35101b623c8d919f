# The whole set-up on a fresh machine: `make run` or `make test`.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BUILD_DIR := build
SANITIZE_DIR := build-sanitize

.PHONY: all deps build run test bench format clean

all: build

deps:
	@./scripts/install-deps

# The configure waits for the packages (it fails without them), and its stamp is written only when it has
# succeeded, so a configure that stopped half-way runs again instead of leaving a build folder without rules.
$(BUILD_DIR)/configured.stamp: | deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	touch $@

$(SANITIZE_DIR)/configured.stamp: | deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DKERFEL_SANITIZE=ON
	touch $@

build: deps $(BUILD_DIR)/configured.stamp
	cmake --build $(BUILD_DIR) -j $(JOBS) --target kerfel

run: build
	./$(BUILD_DIR)/kerfel $(ARGS)

test: deps $(SANITIZE_DIR)/configured.stamp
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

bench: deps $(BUILD_DIR)/configured.stamp
	cmake --build $(BUILD_DIR) -j $(JOBS) --target benchmarks
	@for program in $(BUILD_DIR)/bench/kerfel_bench_*; do echo "== $$program"; $$program || exit 1; done

format:
	find $$(grep "^[a-z]" layers.txt | cut -d/ -f1 | sort -u) tests bench \
	  -name '*.h' -o -name '*.cpp' 2>/dev/null | xargs -r clang-format -i

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
