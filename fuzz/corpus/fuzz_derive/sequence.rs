#[derive(Sequence)]
pub struct AlgorithmIdentifier<'a> {
    pub algorithm: ObjectIdentifier,
    #[asn1(context_specific = "0", optional = "true", tag_mode = "IMPLICIT")]
    pub parameters: Option<Any<'a>>,
    #[asn1(default = "Default::default", type = "UTF8String")]
    name: String,
}
