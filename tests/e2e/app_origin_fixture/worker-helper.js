export const helperName = "worker-helper";
