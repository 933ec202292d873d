#[derive(Sequence)]
#[asn1(application = "10", tag_mode = "EXPLICIT")]
pub struct AsReq<'a> {
    #[asn1(private = "4294967295", optional = "true")]
    pub padata: Option<Vec<PaData<'a>>>,
    #[asn1(application = "31", type = "BMPString", tag_mode = "IMPLICIT")]
    name: String,
}
